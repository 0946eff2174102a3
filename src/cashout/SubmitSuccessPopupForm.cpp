#include "cashout/SubmitSuccessPopupForm.h"

#include "cashout/WithdrawEvents.h"
#include "cashout/WithdrawManager.h"
#include "data/SoundExtension.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIComponent.h"
#include "ui/UIExtension.h"

namespace cashout {
namespace {

/// The chime of an accepted order.
constexpr int kSuccessSound = 30;

}  // namespace

// <SubmitSuccessPopupForm fields="Content Btn_comfrim Text_btn_comfrim Title">
void SubmitSuccessPopupForm::InitUIProperties() {
  varContent = &GetField<engine::Text>(0);
  varBtn_comfrim = &GetField<engine::Button>(1);
  varText_btn_comfrim = &GetField<engine::Text>(2);
  varTitle = &GetField<engine::Text>(3);
}

void SubmitSuccessPopupForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  varTitle->SetText(Localize("Withdraw.GoodTip"));
  varContent->SetText(Localize("Withdraw.Withdrawal_application_successfully_submitted"));
  varText_btn_comfrim->SetText(Localize("Withdraw.Finish"));
  OnClickWhileOpen(*varBtn_comfrim, [this] { OnClickBack(); });
  auto& forms = framework::Framework::Get<framework::UIComponent>();
  if (ui::UGuiForm* account = ui::UIExtension::GetUIForm(forms, ui::UIFormId::WithdrawAccountForm)) {
    ui::UIExtension::CloseUIForm(forms, *account);
  }
  PopIn(Object().At("panel"));
  PlayUISound(kSuccessSound);
}

void SubmitSuccessPopupForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (ui::UIExtension::IsBackReleasedFor(*this)) OnClickBack();
}

void SubmitSuccessPopupForm::OnClickBack() {
  Close(true);
  framework::Events().Fire(this, WithdrawOrderSubmitSuccessEventArgs::Create(this));
  WithdrawManager::Instance().OpenWithdrawRecordForm();
}

}  // namespace cashout
