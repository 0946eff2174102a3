/*
 * Shows the invitation rules and leads to the cash-out screen or back out. The buttons and the
 * back key end in CloseThroughManager, for cash-out by way of a callback, so InviteManager takes
 * part in each of these closings. Click handlers are tied to the opening and set again by OnOpen.
 */
#include "activities/invite/HeartRuleForm.h"

#include "activities/invite/InviteManager.h"
#include "cashout/WithdrawManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"

namespace activities {

// <HeartRuleForm fields="varText_title varBtn_close varContent varBtn_now varBtn_now_Txt varBtn_copy
//   varBtn_copy_Txt">
void HeartRuleForm::InitUIProperties() {
  // Each number is the field's place in the list above, so a change of order there has to be
  // repeated here.
  varText_title = &GetField<engine::Text>(0);
  varBtn_close = &GetField<engine::Button>(1);
  varContent = &GetField<engine::Text>(2);
  varBtn_now = &GetField<engine::Button>(3);
  varBtn_now_Txt = &GetField<engine::Text>(4);
  varBtn_copy = &GetField<engine::Button>(5);
  varBtn_copy_Txt = &GetField<engine::Text>(6);
}

void HeartRuleForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  varText_title->SetText(Localize("New_Invite_7"));
  varContent->SetText(Localize("New_Invite_2"));
  varBtn_now_Txt->SetText(Localize("New_Invite_3"));
  varBtn_copy_Txt->SetText(Localize("New_Invite_4"));
  WhileOpen(varBtn_now->OnClick([this] {
    PlayUISound(kClickSound);
    CashOut();
  }));
  // Both buttons only close the form; nothing is copied here.
  for (engine::Button* button : {varBtn_copy.Get(), varBtn_close.Get()}) {
    WhileOpen(button->OnClick([this] {
      PlayUISound(kClickSound);
      CloseThroughManager();
    }));
  }
  PopIn(Object().At("panel"));
}

void HeartRuleForm::CashOut() {
  // The cash-out screen opens for the invitation balance and closes this form; over a level nothing opens.
  cashout::WithdrawManager::Instance().OpenWithdrawForm(cashout::WithdrawType::Invite,
                                                        WhileOpen().Bind([this] { CloseThroughManager(); }));
}

// The manager goes first. If it closed this form, IsOpen is already false and the second close is
// skipped.
void HeartRuleForm::CloseThroughManager() {
  InviteManager::Instance().CloseHeartRuleForm();
  if (IsOpen()) Close(true);  // opened by someone else
}

void HeartRuleForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (ui::UIExtension::IsBackReleasedFor(*this)) CloseThroughManager();
}

}  // namespace activities
