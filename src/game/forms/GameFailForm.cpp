/*
 * Fills the texts of a lost level and turns its two buttons into two ways out. Opening sets the
 * words, listens to the buttons and looks up the level screen; Retry has that screen set its map
 * again, while GoHome closes it and brings up the home screen with its music. Back takes the same
 * way as the home button.
 */
#include "game/forms/GameFailForm.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/GameForm.h"
#include "game/forms/LevelForms.h"
#include "ui/UIExtension.h"

namespace game {

void ShowTitleForLanguage(engine::SceneObject& english, engine::SceneObject& other) {
  const auto* localization = framework::Framework::Find<framework::LocalizationComponent>();
  // Without a localization component the language counts as English, so one title is shown and the
  // other hidden in either case.
  const bool isEnglish = !localization || localization->GetLanguage() == framework::Language::English;
  english.SetActive(isEnglish);
  other.SetActive(!isEnglish);
}

void GameFailForm::InitUIProperties() {
  // The numbers are positions in the form's field list and must stay in step with it.
  varDes = &GetField<engine::Text>(0);
  varRetry_text = &GetField<engine::Text>(1);
  varHome_text = &GetField<engine::Text>(2);
  varRetry_btn = &GetField<engine::Button>(3);
  varHome_btn = &GetField<engine::Button>(4);
  varTitle_us = &FieldObject(*this, 5);
  varTitle_br = &FieldObject(*this, 6);
}

void GameFailForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  ShowTitleForLanguage(*varTitle_us, *varTitle_br);
  varDes->SetText(Localize("Game.Error_Tips"));
  varRetry_text->SetText(Localize("Game.Retry"));
  varHome_text->SetText(Localize("Game.Home"));
  WhileOpen(varRetry_btn->OnClick([this] {
    PlayUISound(kClickSound);
    Retry();
  }));
  WhileOpen(varHome_btn->OnClick([this] {
    PlayUISound(kClickSound);
    GoHome();
  }));
  gameForm = FindGameForm();
  PopIn(Object().At("panel"));
}

void GameFailForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (ui::UIExtension::IsBackReleasedFor(*this)) GoHome();
}

void GameFailForm::Retry() {
  // No level screen may have been found on opening; the form then just closes.
  if (gameForm) gameForm->SetMap(true);
  Close(true);
}

void GameFailForm::GoHome() {
  CloseGameForm();
  Close(true);
  PlayHomeMusic();
  ShowHomeScreen(nullptr);
}

}  // namespace game
