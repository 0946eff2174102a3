#include "app/boot/NativeDialogForm.h"

#include <cstddef>

#include "core/Log.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/base/BaseComponent.h"
#include "framework/localization/LocalizationComponent.h"

namespace app::boot {
namespace {

// Empty once the framework has shut down, as the quit button of the forced update does before the reset.
std::string Localize(const char* key) {
  const auto* localization = framework::Framework::Find<framework::LocalizationComponent>();
  return localization ? localization->GetString(key) : std::string();
}

std::string OrDefault(const std::string& text, const char* key) {
  return text.empty() ? Localize(key) : text;
}

}  // namespace

void NativeDialogForm::Load(engine::Properties& properties) {
  properties.Require("title", m_TitleText);
  properties.Require("message", m_MessageText);
  properties.Read("panel", m_Panel);
  properties.Require("modes", m_ModeObjects);
  properties.Read("confirmTexts", m_ConfirmTexts);
  properties.Read("cancelTexts", m_CancelTexts);
  properties.Read("otherTexts", m_OtherTexts);
  properties.Read("confirmButtons", m_ConfirmButtons);
  properties.Read("cancelButtons", m_CancelButtons);
  properties.Read("otherButtons", m_OtherButtons);
}

void NativeDialogForm::OnCreate() {
  for (const auto& button : m_ConfirmButtons)
    Life().Hold(button->OnClick([this] { OnConfirmButtonClick(); }));
  for (const auto& button : m_CancelButtons) Life().Hold(button->OnClick([this] { OnCancelButtonClick(); }));
  for (const auto& button : m_OtherButtons) Life().Hold(button->OnClick([this] { OnOtherButtonClick(); }));
}

void NativeDialogForm::OnOpen(const DialogParams* dialogParams) {
  if (!dialogParams) {
    core::Log::Warning("DialogParams is invalid.");
    return;
  }
  const DialogParams& params = *dialogParams;
  m_DialogMode = params.Mode;
  ShowMode(m_DialogMode);
  m_TitleText->SetText(params.Title);
  m_MessageText->SetText(params.Message);
  m_PauseGame = params.PauseGame;
  if (m_PauseGame) framework::Framework::Get<framework::BaseComponent>().PauseGame();
  m_UserData = params.UserData;
  SetLabels(OrDefault(params.ConfirmText, "Dialog.UpdateButton"),
            OrDefault(params.CancelText, "Dialog.CancelButton"),
            OrDefault(params.OtherText, "Dialog.OtherButton"));
  m_OnClickConfirm = params.OnClickConfirm;
  m_OnClickCancel = params.OnClickCancel;
  m_OnClickOther = params.OnClickOther;
  if (!Object().IsActiveSelf()) {
    SetActive(true);
    PopIn();
  }
}

void NativeDialogForm::OnConfirmButtonClick() {
  Click(m_OnClickConfirm);
}

void NativeDialogForm::OnCancelButtonClick() {
  Click(m_OnClickCancel);
}

void NativeDialogForm::OnOtherButtonClick() {
  Click(m_OnClickOther);
}

void NativeDialogForm::ShowMode(int mode) {
  for (std::size_t i = 0; i < m_ModeObjects.size(); ++i) {
    if (m_ModeObjects[i].Get()) m_ModeObjects[i]->SetActive(static_cast<int>(i) + 1 == mode);
  }
}

void NativeDialogForm::SetLabels(const std::string& confirm, const std::string& cancel,
                                 const std::string& other) {
  for (const auto& text : m_ConfirmTexts) text->SetText(confirm);
  for (const auto& text : m_CancelTexts) text->SetText(cancel);
  for (const auto& text : m_OtherTexts) text->SetText(other);
}

// The action may end the app or open the dialog anew, so it gets a copy and runs before the reset.
void NativeDialogForm::Click(const DialogAction& action) {
  const DialogAction run = action;
  const framework::UserData userData = m_UserData;
  if (run) run(userData);
  Close();
}

void NativeDialogForm::Close() {
  if (m_PauseGame) {
    if (auto* base = framework::Framework::Find<framework::BaseComponent>()) base->ResumeGame();
  }
  m_DialogMode = 1;
  m_TitleText->SetText({});
  m_MessageText->SetText({});
  m_PauseGame = false;
  m_UserData = {};
  SetLabels(Localize("Dialog.UpdateButton"), Localize("Dialog.CancelButton"), Localize("Dialog.OtherButton"));
  m_OnClickConfirm = {};
  m_OnClickCancel = {};
  m_OnClickOther = {};
}

// The veil fades in and the panel grows out of the centre, on real time: the game may be paused.
void NativeDialogForm::PopIn() {
  if (auto* group = Object().TryGet<engine::CanvasGroup>()) {
    group->SetAlpha(0);
    engine::FadeTo(*group, 1, kPopSeconds / 2).SetRealTime().SetTarget(Object());
  }
  if (engine::SceneObject* panel = m_Panel.Get()) {
    engine::KillTweensOf(*panel, /*complete=*/true);
    panel->GetTransform().SetLocalScale(kPopStartScale);
    engine::ScaleTo(*panel, 1, kPopSeconds).SetEase(engine::Ease::OutBack).SetRealTime();
  }
}

}  // namespace app::boot
