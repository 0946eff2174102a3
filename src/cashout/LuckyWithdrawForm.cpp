#include "cashout/LuckyWithdrawForm.h"

#include <algorithm>

#include "app/events/NotifyLuckWithdrawFormStateEventArgs.h"
#include "core/Format.h"
#include "data/AssetUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "ui/UIExtension.h"

namespace cashout {
namespace {

LuckyWithdrawController& Controller() {
  return LuckyWithdrawController::Instance();
}

}  // namespace

// The field list of the layout, in this order:
//   Img_title Btn_close Text_condition_3_num Text_condition_3 Btn_condition_3 Text_condition_2
//   Btn_condition_2 Text_condition_2_num Btn_redeem Text_down_count Text_desc Withdraw_method
//   Text_withdraw_method Text_withdraw_num Bg Text_btn_redeem Text_condition_1_num Condition_3_Ani
//   Condition_2_Ani Condition_1_Ani
void LuckyWithdrawForm::InitUIProperties() {
  varImg_title = &GetField<engine::Image>(0);
  varBtn_close = &GetField<engine::Button>(1);
  varText_condition_3_num = &GetField<engine::Text>(2);
  varText_condition_3 = &GetField<engine::Text>(3);
  varBtn_condition_3 = &GetField<engine::Button>(4);
  varText_condition_2 = &GetField<engine::Text>(5);
  varBtn_condition_2 = &GetField<engine::Button>(6);
  varText_condition_2_num = &GetField<engine::Text>(7);
  varBtn_redeem = &GetField<engine::Button>(8);
  varText_down_count = &GetField<engine::Text>(9);
  varText_desc = &GetField<engine::Text>(10);
  varWithdraw_method = &GetField<engine::Image>(11);
  varText_withdraw_method = &GetField<engine::Text>(12);
  varText_withdraw_num = &GetField<engine::Text>(13);
  varBg = &GetField<engine::SkeletonAnimation>(14);
  varText_btn_redeem = &GetField<engine::Text>(15);
  varText_condition_1_num = &GetField<engine::Text>(16);
  varCondition_3_Ani = &GetField<engine::SkeletonAnimation>(17);
  varCondition_2_Ani = &GetField<engine::SkeletonAnimation>(18);
  varCondition_1_Ani = &GetField<engine::SkeletonAnimation>(19);
}

void LuckyWithdrawForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  InitUI();
  PlayAni();
  OnClickWhileOpen(*varBtn_close, [this] { OnClickClose(); });
  OnClickWhileOpen(*varBtn_condition_2,
                   [] { Controller().WatchConditionAd(LuckyWithdrawController::kSecondCondition); });
  OnClickWhileOpen(*varBtn_condition_3,
                   [] { Controller().WatchConditionAd(LuckyWithdrawController::kThirdCondition); });
  OnClickWhileOpen(*varBtn_redeem, [] { Controller().BuildWithdrawOrder(); });
  PopIn(Object().At("panel"));
  PlayUISound(kOfferSound);
  framework::Events().Fire(this, app::NotifyLuckWithdrawFormStateEventArgs::Create(true));
}

void LuckyWithdrawForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  m_ConditionsIn.End();
  for (engine::SkeletonAnimation* animation :
       {varBg.Get(), varCondition_1_Ani.Get(), varCondition_2_Ani.Get(), varCondition_3_Ani.Get()}) {
    animation->ClearTrack(0);
  }
  for (engine::SkeletonAnimation* animation :
       {varCondition_1_Ani.Get(), varCondition_2_Ani.Get(), varCondition_3_Ani.Get()}) {
    animation->Object().SetActive(false);
  }
  UGuiForm::OnClose(isShutdown, userData);
}

void LuckyWithdrawForm::InitUI() {
  const LuckyWithdrawController& controller = Controller();
  const auto& localization = framework::Framework::Get<framework::LocalizationComponent>();
  ui::UIExtension::SetImageBySpriteUrl(
      *varImg_title,
      data::AssetUtility::GetTextureAsset("LuckyWithdraw", "title_" + localization.LanguageAcronym()));
  const int method = controller.GetPayoutType();
  ui::UIExtension::SetImageBySpriteUrl(
      *varWithdraw_method,
      data::AssetUtility::GetTextureAsset("Withdraw", core::Format("payout_type_{0}", method)));
  varText_withdraw_method->SetText(Localize(core::Format("Withdraw.{0}", method)));

  varText_condition_2->SetText(Localize("Lucky_Btn2"));
  varText_condition_3->SetText(Localize("Lucky_Btn2"));
  varText_desc->SetText(Localize(controller.IsCanTryWithdraw() ? "Lucky_Tip2" : "Lucky_Tip"));
  varText_btn_redeem->SetText(Localize("Lucky_Btn"));
  varText_condition_1_num->SetText("1/1");
  varText_withdraw_num->SetLiteralText(
      LuckyWithdrawController::OfferAmountText(controller.GetWithdrawConfig()));

  varText_down_count->SetText("-");
  const auto& done = controller.GetAdSpaceDone();
  UpdateConditionState(done ? &*done : nullptr);
}

void LuckyWithdrawForm::UpdateConditionState(const std::vector<int>* adSpaceDone) {
  if (!adSpaceDone) return;
  const auto has = [adSpaceDone](int adSpace) {
    return std::find(adSpaceDone->begin(), adSpaceDone->end(), adSpace) != adSpaceDone->end();
  };
  ShowCondition(*varBtn_condition_2, *varText_condition_2_num,
                has(LuckyWithdrawController::kSecondCondition));
  ShowCondition(*varBtn_condition_3, *varText_condition_3_num, has(LuckyWithdrawController::kThirdCondition));
}

void LuckyWithdrawForm::ShowCondition(engine::Button& button, engine::Text& count, bool isDone) {
  button.Object().SetActive(!isDone);
  count.SetText(isDone ? "1/1" : "0/1");
}

void LuckyWithdrawForm::UpdateCountDownText(double seconds) {
  varText_down_count->SetText(LuckyWithdrawController::FormatCountDown(seconds));
}

void LuckyWithdrawForm::OnClickClose() {
  Controller().CloseLuckyWithdrawForm();
  if (IsOpen()) Close(true);  // opened by someone else than the controller
}

void LuckyWithdrawForm::PlayAni() {
  for (engine::SkeletonAnimation* animation :
       {varBg.Get(), varCondition_1_Ani.Get(), varCondition_2_Ani.Get(), varCondition_3_Ani.Get()}) {
    animation->ClearTrack(0);
  }
  varBg->SetAnimation(0, "in", false);
  varBg->AddAnimation(0, "loop", true, kLoopDelaySeconds);
  m_ConditionsIn.End();
  engine::DelayedCall(m_ConditionsIn, kConditionDelaySeconds, [this] {
    const std::pair<engine::SkeletonAnimation*, const char*> conditions[] = {
        {varCondition_1_Ani.Get(), "a"}, {varCondition_2_Ani.Get(), "b"}, {varCondition_3_Ani.Get(), "c"}};
    for (const auto& [animation, letter] : conditions) {
      animation->Object().SetActive(true);
      animation->SetAnimation(0, core::Format("in_wupin_{0}", letter), false);
      animation->AddAnimation(0, core::Format("loop_wupin_{0}", letter), true, kLoopDelaySeconds);
    }
  }).SetRealTime();
}

}  // namespace cashout
