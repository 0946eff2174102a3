/*
 * Runs the prize wheel and its chest. A click on either first fetches a fresh configuration and
 * leaves its next step in m_OnClickCallBack, which RefreshAfterConfig runs once the data is
 * applied. A spin then goes through a rewarded ad, the reward request, the turn and the credit; a
 * chest claim skips the ad and the turn. m_IsInquire marks a request under way and m_IsRounding a
 * turning wheel, and both block further clicks. TurntableFormManager holds the granted reward and
 * knows the form only between OnOpen and OnClose.
 */
#include "activities/wheel/TurntableForm.h"

#include <string>
#include <utility>

#include "activities/wheel/TurntableFormManager.h"
#include "activities/wheel/TurntableItem.h"
#include "app/events/GlobalNotifyGoldUpdateEventArgs.h"
#include "app/events/LanguageChangeCompleteEventArgs.h"
#include "app/events/NotifyRefreshAcrossDays.h"
#include "app/utility/Tools.h"
#include "cashout/WithdrawManager.h"
#include "core/Format.h"
#include "core/Log.h"
#include "data/DataActivityInfoManager.h"
#include "data/DataUserInfoManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "services/AdMediationComponent.h"
#include "services/ReportComponent.h"
#include "ui/UIExtension.h"

namespace activities {
namespace {

framework::UIComponent& UI() {
  return framework::Framework::Get<framework::UIComponent>();
}

}  // namespace

void TurntableForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  engine::SceneObject& root = Object();
  m_Panel = root.At("info");
  gold_num = root.Get<engine::Text>("info/Top/gold/gold_num");
  withdraw_text = root.Get<engine::Text>("info/Top/withdraw/withdraw_text");
  withdraw = root.Get<engine::Button>("info/Top/withdraw");
  set = root.Get<engine::Button>("info/Top/set");
  home = root.Get<engine::Button>("info/Top/home");
  engine::SceneObject& other = root.At("info/otherUI");
  RewardItemParent = other.At("RewardItemParent");
  // The order of the children is the order of the slots: ApplyConfig gives item i the reward at
  // index i.
  for (const auto& child : RewardItemParent->Children()) {
    if (auto* item = child->TryGet<TurntableItem>()) m_Items.emplace_back(*item);
  }
  Slider = other.Get<engine::Slider>("btn_big_reward/Slider");
  text_silder_progress_num = other.Get<engine::Text>("btn_big_reward/text_silder_progress_num");
  text_silder_decs = other.Get<engine::Text>("btn_big_reward/text_silder_decs");
  img_point = other.Get<engine::Button>("img_point");
  btn_big_reward = other.Get<engine::Button>("btn_big_reward");
  title_us = other.At("base/title_us");
  title_br = other.At("base/title_br");
  // The chest animation is optional, which is why each use of m_ChestAnimation is checked.
  for (const auto& child : btn_big_reward->Object().Children()) {
    if (auto* animation = child->TryGet<engine::SkeletonAnimation>()) m_ChestAnimation = *animation;
  }
  m_AdLabel = other.Get<engine::Text>("img_point/Image (1)/AD");
  m_AdLabel->SetText("AD");
  // A bare pointer to a record that DataActivityInfoManager owns; ApplyConfig fetches it again, so
  // a replaced record is picked up.
  m_TurntableInfo = data::DataActivityInfoManager::Instance().m_TurntableInfo.get();
}

void TurntableForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  TurntableFormManager& manager = TurntableFormManager::Instance();
  manager.SetFormLogic(this);
  Listen<app::NotifyRefreshAcrossDays>([this] {
    TurntableFormManager::Instance().RequestTurntableConfig(
        [this](bool success, bool isNewDay) { RefreshAfterConfig(success, isNewDay); });
  });
  Listen<app::LanguageChangeCompleteEventArgs>([this] {
    SetTexts();
    ShowGold();
  });
  Listen<app::GlobalNotifyGoldUpdateEventArgs>([this] { ShowGold(); });
  OnClickWhileOpen(*img_point, [this] { OnClickGo(); });
  OnClickWhileOpen(*btn_big_reward, [this] { OnClickChest(); });
  OnClickWhileOpen(*set, [this] { ui::UIExtension::OpenUIForm(UI(), ui::UIFormId::SettingForm, this); });
  OnClickWhileOpen(*home, [this] { Close(false); });
  OnClickWhileOpen(*withdraw, [this] { OnClickWithdraw(); });

  // The form object can be opened again, so flags and a waiting click from the previous time are
  // cleared before any request goes out.
  canClick = false;
  m_IsInquire = false;
  m_IsRounding = false;
  m_OnClickCallBack = nullptr;
  SetDefaultView();
  CreateLastTimer();

  PopIn(*m_Panel);

  manager.RequestTurntableConfig([this](bool success, bool isNewDay) {
    // Clicks stay blocked until a successful configuration arrives that does not bring a new day.
    if (!success || isNewDay) return;
    ApplyConfig();
    RefreshChestBar();
    canClick = true;
  });
}

void TurntableForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // m_IsRounding means a prize is granted but not yet credited. The tween is killed before the
  // credit below, so that FinishTurn cannot credit the same prize a second time.
  if (m_IsRounding && !isShutdown) {
    // Closed while it turns: the prize the backend granted still comes to the player.
    m_Turn.Kill();
    StopUISound(std::exchange(m_SpinSoundId, std::nullopt));
    m_IsRounding = false;
    if (const auto& reward = TurntableFormManager::Instance().CurrentReward()) {
      TurntableFormManager::CreditPrize(reward->reward_gold);
    }
  }
  // The way back to rest started by ReturnStep is a tween on the same object and is not held in
  // m_Turn, so it is ended here; the angle is then set directly for the next opening.
  engine::KillTweensOf(*RewardItemParent);
  RewardItemParent->GetTransform().SetLocalRotation(kRestAngle);
  // GetInstance is checked for null here, since the manager may already be gone when the form
  // closes.
  if (auto* manager = TurntableFormManager::GetInstance()) manager->SetFormLogic(nullptr);
  DestroyLastTimer();
  UGuiForm::OnClose(isShutdown, userData);
}

void TurntableForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (ui::UIExtension::IsBackReleasedFor(*this)) Close(true);
}

void TurntableForm::OnClickWithdraw() {
  cashout::WithdrawManager::Instance().OpenWithdrawForm(cashout::WithdrawType::Normal, nullptr);
}

void TurntableForm::SetTexts() {
  text_silder_decs->SetText(Localize("Turntable.Box"));
  withdraw_text->SetText(Localize("Main.Withdraw"));
  const bool english = IsEnglish();
  title_us->SetActive(english);
  title_br->SetActive(!english);
}

void TurntableForm::ShowGold() {
  gold_num->SetText(core::ToText(data::DataUserInfoManager::Instance().User().GoldRewards.num, "N0"));
}

void TurntableForm::SetDefaultView() {
  SetTexts();
  ShowGold();
  // A placeholder until RefreshChestBar has real numbers.
  text_silder_progress_num->SetText("-");
  for (auto& item : m_Items) item->SetDefaultInfo();
}

void TurntableForm::ApplyConfig() {
  // Clearing m_IsInquire here matters for the chest: ChestClaim runs right after this in
  // RefreshAfterConfig and returns at once while the flag is set.
  m_IsRounding = false;
  m_IsInquire = false;
  m_TurntableInfo = data::DataActivityInfoManager::Instance().m_TurntableInfo.get();
  m_IsGetBigReward = m_TurntableInfo->IsTenBigReward != 0;
  for (std::size_t i = 0; i < m_Items.size(); ++i) {
    // A configuration shorter than the wheel leaves the slots it does not name as they were.
    if (i >= m_TurntableInfo->TurntableRewards.size()) break;
    // The icon counts are a separate list that may be shorter than the rewards; a slot without an
    // entry gets 0.
    const int icon = i < m_TurntableInfo->picture_gold_count.size()
                         ? m_TurntableInfo->picture_gold_count[i].picture_gold_count
                         : 0;
    m_Items[i]->SetItemInfo(m_TurntableInfo->TurntableRewards[i], icon);
  }
  // Eight slots give 45 degrees each. Without slots the earlier angle stays, which avoids a
  // division by zero.
  if (!m_Items.empty()) m_UnitAngle = 360.0f / static_cast<float>(m_Items.size());
}

void TurntableForm::RefreshChestBar() {
  const int progress = m_TurntableInfo->BigRewadCurrentProgress;
  const int count = m_TurntableInfo->BigRewardFrequencyCount;
  // Progress 3 of 10 fills the bar to 0.3; a count of 0 shows an empty bar instead of dividing by
  // zero.
  Slider->SetValue(count > 0 ? static_cast<float>(progress) / static_cast<float>(count) : 0.0f);
  text_silder_progress_num->SetText(core::Format("{0}/{1}", progress, count));
  // The animation shows only when the bar is exactly full, such as 10/10, and not for 0/0.
  if (m_ChestAnimation) m_ChestAnimation->Object().SetActive(count > 0 && progress == count);
}

void TurntableForm::RefreshAfterConfig(bool success, bool isNewDay) {
  if (!success) m_IsInquire = false;
  ApplyConfig();
  RefreshChestBar();
  // Taken out before it runs, so a click is acted on at most once and the step may set a new one.
  // When the day has changed the waiting step is dropped, and the player has to click again.
  std::function<void()> waiting = std::exchange(m_OnClickCallBack, nullptr);
  if (!isNewDay && waiting) waiting();
}

void TurntableForm::OnClickGo() {
  if (m_IsInquire || m_IsRounding || !canClick) return;
  m_IsInquire = true;
  // Set before the request, so it is in place whenever the reply arrives.
  m_OnClickCallBack = [this] { SpinCheck(); };
  TurntableFormManager::Instance().RequestTurntableConfig([this](bool success, bool isNewDay) {
    // Must be cleared before RefreshAfterConfig, because SpinCheck refuses to go on while an
    // inquiry is marked.
    m_IsInquire = false;
    RefreshAfterConfig(success, isNewDay);
  });
}

void TurntableForm::SpinCheck() {
  // The count comes from the configuration just applied, so a player without spins is told so
  // before an ad is shown.
  if (m_TurntableInfo->WheelFrequency <= 0) {
    app::Tools::ShowTipsPopupForm(Localize("Tips.Number_exhausted"));
    return;
  }
  if (m_IsRounding || m_IsInquire) return;
  services::AdMediationComponent::Instance().ShowMainRewardAD(
      [form = engine::Handle<TurntableForm>(*this)](bool success,
                                                    const std::optional<platform::AdInfo>& info) {
        core::Log::Warning("TurntableForm ShowMainRewardADCallBack success : {0}, info : {1}", success,
                           info ? core::ToText(info->revenue) : std::string());
        // No flag was set for the ad itself, so after a failed one the next click can start over.
        if (!success) return;
        if (info)
          services::ReportComponent::Find().CreateADSReport(services::ReportEventType::TURNTABLE, *info);
        // The ad was watched: the spin is asked for even if the wheel closed meanwhile, and its manager
        // credits a prize that finds no open wheel.
        if (form && form->IsOpen()) form->m_IsInquire = true;
        TurntableFormManager::Instance().RequestTurntableReward(false);
      });
}

void TurntableForm::OnClickChest() {
  if (m_IsInquire || m_IsRounding || !canClick || !m_IsGetBigReward) return;
  m_IsInquire = true;
  // Hidden at the click, before the backend has answered; RefreshChestBar decides again from the
  // new numbers.
  if (m_ChestAnimation) m_ChestAnimation->Object().SetActive(false);
  m_OnClickCallBack = [this] { ChestClaim(); };
  TurntableFormManager::Instance().RequestTurntableConfig(
      [this](bool success, bool isNewDay) { RefreshAfterConfig(success, isNewDay); });
}

void TurntableForm::ChestClaim() {
  if (m_IsRounding || m_IsInquire) return;
  // Marked again for the reward request, since applying the configuration cleared the mark of the
  // click; OnRewardCompletion removes it.
  m_IsInquire = true;
  TurntableFormManager::Instance().RequestTurntableReward(true);
}

void TurntableForm::OnRewardCompletion(bool /*success*/) {
  m_IsInquire = false;
  const auto& reward = TurntableFormManager::Instance().CurrentReward();
  // The success argument is not used: the presence of a stored reward decides, and without one the
  // wheel stays still and clicks are open again.
  if (!reward) return;
  // The configuration applied before the claim tells the two prizes apart: the value 1 means the
  // chest, which is credited at once, and any other value turns the wheel first.
  if (m_TurntableInfo->IsTenBigReward != 1) {
    Turn();
    return;
  }
  TurntableFormManager::CreditPrize(reward->reward_gold);
  ReturnStep();
  ResetChestBar();
}

void TurntableForm::ResetChestBar() {
  // The bar is emptied right away, without waiting for the configuration that ReturnStep has just
  // asked for.
  if (m_ChestAnimation) m_ChestAnimation->Object().SetActive(false);
  text_silder_progress_num->SetText(core::Format("{0}/{1}", 0, m_TurntableInfo->BigRewardFrequencyCount));
  DOVauleSilder(*Slider, 0, kNoSound);
}

void TurntableForm::Turn() {
  // Set before the tween starts, so that closing at any moment of the turn still credits the
  // prize.
  m_IsRounding = true;
  m_SpinSoundId = PlayUISound(kSpinSound);
  // CurrentReward is read without a check here; OnRewardCompletion, the caller, has already made
  // sure there is one.
  const int index = TurntableFormManager::Instance().CurrentReward()->reward_index;
  m_Turn = engine::RotateTo(*RewardItemParent, TargetAngle(m_UnitAngle, index), kTurnSeconds)
               .SetEase(engine::Ease::OutCirc)
               .OnComplete([this] { FinishTurn(); });
}

void TurntableForm::FinishTurn() {
  // The id is cleared as the sound stops, so a later OnClose has no old id to stop.
  StopUISound(std::exchange(m_SpinSoundId, std::nullopt));
  // Cleared before the credit, so that OnClose does not take the prize for an outstanding one.
  m_IsRounding = false;
  if (const auto& reward = TurntableFormManager::Instance().CurrentReward()) {
    TurntableFormManager::CreditPrize(reward->reward_gold);
  }
  ReturnStep();
}

void TurntableForm::ReturnStep() {
  // The delay is bound to the form being open, so a wheel closed during it is not turned
  // afterwards. It runs in real time, independent of the game's time scale.
  engine::DelayedCall(WhileOpen(), kReturnDelaySeconds, [this] {
    engine::RotateTo(*RewardItemParent, kRestAngle, kReturnSeconds);
  }).SetRealTime();
  // Asked for at once and not after the delay, so the spins left and the chest progress are
  // renewed while the prize is still pointed at.
  TurntableFormManager::Instance().RequestTurntableConfig(
      [this](bool success, bool isNewDay) { RefreshAfterConfig(success, isNewDay); });
}

// Empties the chest bar as ResetChestBar does and also ends a pending inquiry. m_IsRounding is
// left alone, so a turn under way still finishes and credits its prize.
void TurntableForm::DailyReset() {
  m_IsInquire = false;
  if (m_ChestAnimation) m_ChestAnimation->Object().SetActive(false);
  text_silder_progress_num->SetText(core::Format("{0}/{1}", 0, m_TurntableInfo->BigRewardFrequencyCount));
  DOVauleSilder(*Slider, 0, kNoSound);
}

}  // namespace activities
