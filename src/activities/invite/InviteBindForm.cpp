/*
 * Takes an invitation code, checks it and has InviteManager bind it. OnOpen puts the panel back in
 * place and clears the input; OnOk cleans the text, rejects an empty code or one of the wrong
 * length, and sends the rest. The answer first updates the user's data and then reaches OnBound,
 * provided the form is still in the same opening. EnterForm slides the panel up and OnBack slides
 * it down again before closing.
 */
#include "activities/invite/InviteBindForm.h"

#include "activities/invite/InviteManager.h"
#include "activities/invite/InviteModel.h"
#include "app/events/NotifyRefreshSettingUIEventArgs.h"
#include "app/utility/Tools.h"
#include "core/Text.h"
#include "data/DataUserInfoManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "ui/UIExtension.h"

namespace activities {
namespace {

// The character is invisible: a field holding nothing else looks empty, but would pass the test
// for an empty code if it were kept.
constexpr char32_t kZeroWidthSpace = 0x200B;

}  // namespace

// Works on decoded characters, since U+200B takes three bytes in UTF-8. Erasing comes before
// trimming so that spaces hidden behind it are reached: "AB", a space and U+200B become "AB " and
// then "AB".
std::string InviteBindForm::CleanCode(const std::string& typed) {
  std::u32string characters = core::DecodeUtf8(typed);
  std::erase(characters, kZeroWidthSpace);
  return std::string(core::Trim(core::EncodeUtf8(characters)));
}

// <InviteBindForm fields="varText_title varBtn_back varText_code_title varInput_code varPlaceholder varText
//   varText_desc varBtn_ok varText_ok varMain">
void InviteBindForm::InitUIProperties() {
  // The numbers follow the order of the list above and must change with it.
  varText_title = &GetField<engine::Text>(0);
  varBtn_back = &GetField<engine::Button>(1);
  varText_code_title = &GetField<engine::Text>(2);
  varInput_code = &GetField<engine::InputField>(3);
  varPlaceholder = &GetField<engine::Text>(4);
  varText = &GetField<engine::Text>(5);
  varText_desc = &GetField<engine::Text>(6);
  varBtn_ok = &GetField<engine::Button>(7);
  varText_ok = &GetField<engine::Text>(8);
  // The panel is a plain scene object, not a component, so it is taken from its entry's targets.
  varMain = GetFieldsProperties().at(9).Targets.at(0);
}

void InviteBindForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  // Remembers for good that the player came to enter a code.
  auto& settings = framework::Framework::Get<framework::SettingComponent>();
  if (!settings.GetBool(InviteModel::ISCLICKEDFILLINVITIONCODE())) {
    settings.SetBool(InviteModel::ISCLICKEDFILLINVITIONCODE(), true);
    settings.Save();
  }
  WhileOpen(varBtn_back->OnClick([this] { OnBack(); }));
  WhileOpen(varBtn_ok->OnClick([this] { OnOk(); }));
  WhileOpen(varInput_code->CheckCharacters(
      [](char32_t character) { return !app::Tools::CheckIllegalCharInput(character); }));
  varText_title->SetText(Localize("Invite_3"));
  varText_code_title->SetText(Localize("Invite_51"));
  varPlaceholder->SetText(Localize("Invite_5"));
  varText_desc->SetText(Localize("Invite_6"));
  varText_ok->SetText("OK");
  varInput_code->SetValue("");
  // A slide left from the previous opening would go on moving the panel after its position is
  // reset.
  engine::KillTweensOf(*varMain);
  varMain->GetTransform().SetAnchoredPosition({0, 0});
  PopIn(*varMain);
}

void InviteBindForm::OnOk() {
  PlayUISound(kClickSound);
  const std::string code = CleanCode(varText->GetText());
  if (code.empty()) {
    app::Tools::ShowTipsPopupForm(Localize("Invite_4"));
    return;
  }
  // The length is counted in characters, not bytes: "é" takes two bytes but counts as one.
  if (core::DecodeUtf8(code).size() != kCodeLength) {
    app::Tools::ShowTipsPopupForm(Localize("Invite_5"));
    return;
  }
  // There are two layers here. The outer callback runs even after the form has closed, so it must
  // not use this; the inner one is bound to the opening and may.
  InviteManager::Instance().RequestBindInviteCode(
      code, [form = WhileOpen().Bind([this](bool success, const std::string& message) {
        OnBound(success, message);
      })](bool success, const std::string& message) mutable {
        // The code is bound on the backend whether or not this form still shows.
        if (success) data::DataUserInfoManager::Instance().User().SetFillInInviteCodeSuccess();
        form(success, message);
      });
}

// A refusal leaves the form open, so the player can correct the code and try again.
void InviteBindForm::OnBound(bool success, const std::string& message) {
  if (!success) {
    app::Tools::ShowTipsPopupForm(message);
    return;
  }
  app::Tools::ShowTipsPopupForm(Localize("Invite_50"));
  framework::Events().Fire(this, app::NotifyRefreshSettingUIEventArgs::Create(this));
  Close();
}

// Stops a slide still running, which would pull against this one. The closing step is bound to the
// opening, so it does not run if the form was closed some other way during the slide.
void InviteBindForm::OnBack() {
  PlayUISound(kClickSound);
  engine::KillTweensOf(*varMain);
  engine::AnchorMoveTo(*varMain, {varMain->GetTransform().AnchoredPosition().x, 0}, kSlideSeconds)
      .SetRealTime()
      .OnComplete(WhileOpen().Bind([] { InviteManager::Instance().CloseBindCodeForm(); }));
}

// The panel rises by its own height: 600 high, it goes from y = 0 to y = 600, and OnBack returns
// it to 0.
void InviteBindForm::EnterForm() {
  m_MainPosition = varMain->GetTransform().AnchoredPosition();
  engine::AnchorMoveTo(*varMain, {m_MainPosition.x, varMain->GetTransform().Size().y}, kSlideSeconds)
      .SetRealTime();
}

void InviteBindForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // The back key closes at once, without the slide of OnBack.
  if (ui::UIExtension::IsBackReleasedFor(*this)) {
    ui::UIExtension::CloseUIForm(framework::Framework::Get<framework::UIComponent>(), *this);
  }
}

}  // namespace activities
