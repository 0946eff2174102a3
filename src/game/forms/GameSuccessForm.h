// The level is won: the stars land, the form shows what the level pays and how far the balance is from a cash
// out, and offers the reward three ways: multiplied by a rewarded ad, plain to go on, or plain to go home.
// Each way first sends the level report and acts once the backend has taken it. On the first level the ad
// button is the tutorial's last step and grants the multiplied reward without an ad.
#pragma once

#include <functional>

#include "core/Decimal.h"
#include "data/RewardItem.h"
#include "engine/task/Task.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class SkeletonAnimation;
class Text;
class TrackEntry;
}  // namespace engine

namespace game {

class GameForm;

class GameSuccessForm final : public ui::UGuiForm {
 public:
  static constexpr int kLevelClearSound = 7;
  static constexpr int kGoldCountSound = 9;
  static constexpr int kButtonsShownSound = 18;
  static constexpr float kButtonsFadeSeconds = 0.5f;
  static constexpr int kCountSteps = 20;
  static constexpr float kCountStepSeconds = 0.02f;
  static constexpr float kAfterCountSeconds = 0.5f;

  /// The buttons and the back key are live.
  bool CanClick() const { return canCilck; }
  bool IsGuiding() const { return guideing; }

 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void OnStarsComplete(const engine::TrackEntry& entry);
  void ShowButtons();
  void OnAdClick();
  void OnContinueClick();
  void OnHomeClick();
  void OnBack();
  /// Sends the level report; `accepted` runs once the backend has taken it.
  void Report(int isAd, std::function<void()> accepted);
  /// Credits the reward and counts the withdraw bar up to the new balance.
  void Credit(const data::RewardItem& reward, std::function<void()> callback);
  void GoHome(const data::RewardItem& reward);
  void ShowWithdrawProgress(const core::Decimal& gold);
  engine::Task<> ShowGoldAnimator(core::Decimal addGold, std::function<void()> callback);
  data::RewardItem MultipliedReward() const;
  bool IsTutorialDone() const;

  int starNum = 0;
  ui::UGuiForm* mainForm = nullptr;
  GameForm* gameForm = nullptr;
  bool canCilck = false;
  int minWithdrawGold = 0;
  core::Decimal curretnGold;
  bool isadClick = false;
  int eliminate_elements = 0;
  bool nextlevel = false;
  bool guideing = false;

  engine::Text* varGold_num = nullptr;
  engine::Image* varSilder_image = nullptr;
  engine::Text* varWithdraw_text = nullptr;
  engine::Text* varWithdraw_tips_text = nullptr;
  engine::Button* varAd_btn = nullptr;
  engine::Text* varAd_text = nullptr;
  engine::Button* varContinue_btn = nullptr;
  engine::Text* varContinue_text = nullptr;
  engine::CanvasGroup* varDelay_show = nullptr;
  engine::SceneObject* varAdicon = nullptr;
  engine::Text* varAd_guide_text = nullptr;
  engine::SkeletonAnimation* m_Stars = nullptr;
  engine::SceneObject* varTitle_us = nullptr;
  engine::SceneObject* varTitle_br = nullptr;
  engine::Button* varHomeBtn = nullptr;
  engine::SceneObject* varAdBtnParent = nullptr;
  engine::SceneObject* varGuideMask = nullptr;
  engine::SceneObject* varAdBtnTrm = nullptr;
  engine::Text* varGuideTxt = nullptr;
};

}  // namespace game
