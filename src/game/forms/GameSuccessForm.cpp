/*
 * Presents a cleared level: star animation first, then the buttons fade in, and one choice is
 * accepted. Each choice goes through Report, and its follow-up runs once the backend took the
 * report. Claim and continue credit the reward and count the gold up in ShowGoldAnimator, which
 * then closes the form and leads on to the next map or home; the home button hands the reward to
 * the home screen instead. canCilck gates the choices, and isadClick decides whether an
 * interstitial is asked for after the count.
 */
#include "game/forms/GameSuccessForm.h"

#include <optional>
#include <string>
#include <utility>

#include "app/events/GlobalNotifyCheckLuckyWithdrawEventArgs.h"
#include "cashout/WithdrawManager.h"
#include "core/Culture.h"
#include "core/Format.h"
#include "data/DataUserInfoManager.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/event/EventComponent.h"
#include "game/GameForm.h"
#include "game/GameManager.h"
#include "game/forms/GameFailForm.h"
#include "game/forms/LevelForms.h"
#include "game/guide/GuideConfigInfo.h"
#include "services/AdMediationComponent.h"
#include "services/InterstitialAdsManager.h"
#include "services/ReportComponent.h"
#include "services/ReportEventType.h"
#include "ui/UIExtension.h"

namespace game {
namespace {

constexpr const char* kStarClip = "star_";
// The placeholder takes the star count: two stars play star_2 once and then loop card_loop_2star.
constexpr const char* kStarLoopClip = "card_loop_{0}star";
/// Where the tutorial's words and hand sit around the lit claim button.
constexpr engine::Vec2 kGuideTextOffset{0, -190};
constexpr engine::Vec2 kGuideHandOffset{240, 0};

std::string Grouped(const core::Decimal& amount) {
  // Thousands are grouped without decimals, 12345 as 12,345, and the invariant culture keeps the
  // comma in each language.
  return core::ToText(amount, "N0", core::Culture::Invariant());
}

void AskForInterstitial(std::function<void()> then) {
  services::InterstitialAdsManager& ads = services::InterstitialAdsManager::Instance();
  // The progress is added before the check, so that this step already counts in it.
  ads.AddProgress(services::InterstitialAdsNodeType::ExtraLevelRewardBack);
  ads.CheckAndShowInterstitialAds(std::move(then));
}

}  // namespace

void GameSuccessForm::InitUIProperties() {
  varGold_num = &GetField<engine::Text>(0);
  varSilder_image = &GetField<engine::Image>(1);
  varWithdraw_text = &GetField<engine::Text>(2);
  varWithdraw_tips_text = &GetField<engine::Text>(3);
  varAd_btn = &GetField<engine::Button>(4);
  varAd_text = &GetField<engine::Text>(5);
  varContinue_btn = &GetField<engine::Button>(6);
  varContinue_text = &GetField<engine::Text>(7);
  varDelay_show = &GetField<engine::CanvasGroup>(8);
  varAdicon = &FieldObject(*this, 9);
  varAd_guide_text = &GetField<engine::Text>(10);
  m_Stars = &GetField<engine::SkeletonAnimation>(11);
  varTitle_us = &FieldObject(*this, 12);
  varTitle_br = &FieldObject(*this, 13);
  varHomeBtn = &GetField<engine::Button>(14);
  varAdBtnParent = &FieldObject(*this, 15);
  varGuideMask = &FieldObject(*this, 16);
  varAdBtnTrm = &FieldObject(*this, 17);
  varGuideTxt = &GetField<engine::Text>(18);
}

bool GameSuccessForm::IsTutorialDone() const {
  // Only a stored state of 0 means the tutorial is still open. An empty state differs from 0 and
  // so counts as done.
  return data::DataUserInfoManager::Instance().User().GetGuideState(data::UserInfos::kFirstLevelGuide) !=
         std::optional<int>(0);
}

void GameSuccessForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  const GameManager& manager = GameManager::Instance();
  PlayUISound(kLevelClearSound);
  varGuideMask->SetActive(false);
  // The tutorial may have left the button on the veil in an earlier opening, so it goes back to
  // its usual parent.
  varAd_btn->Object().SetParent(varAdBtnParent);
  // After level 1 the player is led to the home screen; from level 2 on the next map follows
  // directly.
  nextlevel = manager.currentLevel != 1;
  gameForm = FindGameForm();
  // Stays false until ShowButtons, so neither a click nor Back can choose while the stars play.
  canCilck = false;
  isadClick = false;
  guideing = false;
  ShowTitleForLanguage(*varTitle_us, *varTitle_br);
  const std::vector<int>& size = manager.currentlevelData.size;
  eliminate_elements = size.size() >= 2 ? size[0] * size[1] : 0;
  // The balance before this reward. The count-up starts from it, even though Credit has raised the
  // stored balance by then.
  curretnGold = data::DataUserInfoManager::Instance().User().GoldRewards.num;
  mainForm = ui::UIExtension::GetUIForm(Forms(), ui::UIFormId::MainForm);
  const int* stars = userData.As<int>();
  // Without a star count in the payload one star is shown and reported.
  starNum = stars ? *stars : 1;

  varGold_num->SetText(Grouped(manager.game_reward.num));
  // Must be set before ShowWithdrawProgress, which measures the gold against it.
  minWithdrawGold = cashout::WithdrawManager::Instance().NormalWithdrawMinAmount();
  ShowWithdrawProgress(curretnGold);
  varContinue_text->SetText(Localize("Win.Normal"));
  const std::string claim = core::Format(Localize("Win.Claim"), manager.game_over_ad_multiplier);
  varAd_text->SetText(claim);
  varAd_guide_text->SetText(claim);

  WhileOpen(varAd_btn->OnClick([this] { OnAdClick(); }));
  WhileOpen(varContinue_btn->OnClick([this] { OnContinueClick(); }));
  WhileOpen(varHomeBtn->OnClick([this] { OnHomeClick(); }));

  const bool tutorialDone = IsTutorialDone();
  // In the tutorial the claim needs no ad, so the ad icon, the ad wording and the home button are
  // hidden and the guide's wording takes their place.
  varAdicon->SetActive(tutorialDone);
  varAd_text->Object().SetActive(tutorialDone);
  varHomeBtn->Object().SetActive(tutorialDone);
  varAd_guide_text->Object().SetActive(!tutorialDone);

  varDelay_show->SetAlpha(0);
  WhileOpen(m_Stars->OnComplete([this](const engine::TrackEntry& entry) { OnStarsComplete(entry); }));
  m_Stars->ClearTracks();
  m_Stars->SetAnimation(0, kStarClip + std::to_string(starNum), false);
  PopIn(Object().At("card"));
}

void GameSuccessForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // A fade still running would otherwise finish after closing and call ShowButtons.
  engine::KillTweensOf(varDelay_show->Object());
  UGuiForm::OnClose(isShutdown, userData);
}

void GameSuccessForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // The tutorial can be left only through the claim button, so Back is ignored while it runs.
  if (ui::UIExtension::IsBackReleasedFor(*this) && !guideing) OnBack();
}

void GameSuccessForm::OnStarsComplete(const engine::TrackEntry& entry) {
  const std::string& name = entry.Name();
  // Only the opening clips pass. A completion of the loop started below must not start the fade
  // again.
  if (name != "star_1" && name != "star_2" && name != "star_3") return;
  m_Stars->ClearTracks();
  m_Stars->SetAnimation(0, core::Format(kStarLoopClip, starNum), true);
  PlayUISound(kButtonsShownSound);
  engine::FadeTo(*varDelay_show, 1, kButtonsFadeSeconds).SetEase(engine::Ease::Linear).OnComplete([this] {
    ShowButtons();
  });
}

void GameSuccessForm::ShowButtons() {
  if (!IsTutorialDone()) {
    guideing = true;
    varGuideTxt->SetText(Localize("Guide.GetReward"));
    // The claim button moves onto the veil, where it stays lit; everything else lies under the veil.
    engine::Transform& slot = varAdBtnTrm->GetTransform();
    // The slot is placed over the button's usual parent first, because the words and the hand are
    // positioned from it.
    slot.SetWorldPosition(varAdBtnParent->GetTransform().WorldPosition());
    varAd_btn->Object().SetParent(varAdBtnTrm);
    const engine::Vec2 at = slot.WorldPosition();
    varGuideTxt->GetTransform().SetWorldPosition(at + kGuideTextOffset);
    varGuideMask->At("hand").GetTransform().SetWorldPosition(at + kGuideHandOffset);
    varGuideMask->SetActive(true);
  }
  // The gate opens last, with or without the tutorial, once the buttons have faded in.
  canCilck = true;
}

data::RewardItem GameSuccessForm::MultipliedReward() const {
  const GameManager& manager = GameManager::Instance();
  const data::RewardItem& reward = manager.game_reward;
  // Only the amount is multiplied: 50 with a multiplier of 3 gives 150, with id and type
  // unchanged.
  return {reward.id, reward.num * core::Decimal(manager.game_over_ad_multiplier), reward.type};
}

void GameSuccessForm::OnAdClick() {
  PlayUISound(kClickSound);
  if (!canCilck) return;
  // Worked out at the click and captured by value, so the credit does not depend on what the
  // manager holds when the reply arrives.
  const data::RewardItem reward = MultipliedReward();
  const auto creditAndCheck = [this, reward] {
    Credit(reward, [this] {
      framework::Events().Fire(this, app::GlobalNotifyCheckLuckyWithdrawEventArgs::Create(this));
    });
  };
  if (guideing) {
    // The tutorial claim closes the gate at once, shows no ad, and still reports and pays as an ad
    // claim. The guide is marked done locally before its state is uploaded.
    canCilck = false;
    isadClick = true;
    varAd_btn->Object().SetParent(varAdBtnParent);
    varGuideMask->SetActive(false);
    data::DataUserInfoManager::Instance().User().SetGuideState(data::UserInfos::kFirstLevelGuide,
                                                               data::UserInfos::kGuideDone);
    GuideConfigInfo& guides = GuideConfigInfo::Instance();
    guides.UpLoadGuideRequest(data::UserInfos::kFirstLevelGuide);
    guides.AllGuideComp();
    guideing = false;
    Report(1, creditAndCheck);
    return;
  }
  services::AdMediationComponent::Instance().ShowMainRewardAD(
      WhileOpen().Bind([this, creditAndCheck](bool success, const std::optional<platform::AdInfo>& info) {
        // The gate stays open while the ad is requested, so another choice may have been made
        // meanwhile; the first one wins. An unsuccessful ad leaves the buttons usable.
        if (!success || !canCilck) return;
        isadClick = true;
        canCilck = false;
        Report(1, creditAndCheck);
        if (info) {
          services::ReportComponent::Find().CreateADSReport(services::ReportEventType::SettleExtraReward,
                                                            *info);
        }
      }));
}

void GameSuccessForm::OnContinueClick() {
  PlayUISound(kClickSound);
  if (!canCilck) return;
  canCilck = false;
  // Marks the plain reward, after which ShowGoldAnimator asks for an interstitial.
  isadClick = false;
  const data::RewardItem reward = GameManager::Instance().game_reward;
  Report(0, [this, reward] { Credit(reward, {}); });
}

void GameSuccessForm::OnHomeClick() {
  if (!canCilck) return;
  canCilck = false;
  isadClick = false;
  const data::RewardItem reward = GameManager::Instance().game_reward;
  // The reward is not credited by this form on this way; GoHome passes it to the home screen.
  Report(0, [this, reward] { GoHome(reward); });
}

void GameSuccessForm::OnBack() {
  OnHomeClick();
}

void GameSuccessForm::Report(int isAd, std::function<void()> accepted) {
  GameManager::Instance().GameSuccessUpLoad(starNum, eliminate_elements, isAd, std::move(accepted), true);
}

void GameSuccessForm::Credit(const data::RewardItem& reward, std::function<void()> callback) {
  // The stored balance is raised before the animation, so the reward does not depend on the count
  // running to its end.
  data::DataUserInfoManager::Instance().User().AddUserRewardInfo(reward);
  Life().Run(ShowGoldAnimator(reward.num, std::move(callback)));
}

void GameSuccessForm::GoHome(const data::RewardItem& reward) {
  Close(true);
  CloseGameForm();
  AskForInterstitial([] { PlayHomeMusic(); });
  ShowHomeScreen(&reward);
}

void GameSuccessForm::ShowWithdrawProgress(const core::Decimal& gold) {
  const core::Decimal minimum(minWithdrawGold);
  // A minimum of zero or less fills the bar and avoids the division. With 300 gold and a minimum
  // of 1200 the bar stands at 0.25, the text reads 300/1,200 and the tip names the missing 900.
  varSilder_image->SetFillAmount(minWithdrawGold > 0 ? static_cast<float>((gold / minimum).ToDouble()) : 1);
  varWithdraw_text->SetText(Grouped(gold) + "/" + Grouped(minimum));
  varWithdraw_tips_text->SetText(gold >= minimum
                                     ? Localize("Win.CanWithdrawal")
                                     : core::Format(Localize("Win.Tips"), Grouped(minimum - gold)));
}

// The parameters are taken by value because the coroutine runs on after its caller has returned,
// when references to the caller's objects could dangle.
engine::Task<> GameSuccessForm::ShowGoldAnimator(core::Decimal addGold, std::function<void()> callback) {
  const core::Decimal step = addGold / core::Decimal(kCountSteps);
  PlayUISound(kGoldCountSound);
  co_await engine::Delay(kCountStepSeconds);
  for (int k = 1; k <= kCountSteps; ++k) {
    // Each value is computed from the starting balance, not from the previous one. With 50 gold in
    // 10 steps, the third shows the balance plus 15.
    ShowWithdrawProgress(curretnGold + step * core::Decimal(k));
    if (k < kCountSteps) co_await engine::Delay(kCountStepSeconds);
  }
  // After level 1 the home screen opens before this form closes if no main form was found on
  // opening; otherwise it is shown again further down, after the closing.
  if (!nextlevel && !mainForm) ShowHomeScreen(nullptr);
  co_await engine::Delay(kAfterCountSeconds);

  if (!nextlevel) CloseGameForm();
  if (IsOpen()) Close(true);
  if (!nextlevel && mainForm) ShowHomeScreen(nullptr);
  // The next step may run only after an interstitial, so it holds a handle to the level screen and
  // a copy of the flag, and does not touch this form, which is closed by then.
  const engine::Handle<GameForm> level(nextlevel ? FindGameForm() : nullptr);
  const bool next = nextlevel;
  const auto goOn = [level, next] {
    if (next && level) {
      level->SetMap(true);
    } else if (!next) {
      PlayHomeMusic();
    }
  };
  // A player who took the claim button goes on directly, without an interstitial.
  if (!isadClick) {
    AskForInterstitial(goOn);
  } else {
    goOn();
  }
  // Empty after a plain continue; after a claim it fires the lucky withdraw check.
  if (callback) callback();
}

}  // namespace game
