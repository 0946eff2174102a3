// The lucky wheel: one rewarded ad a spin. The backend picks the slot; the wheel turns five times and lands
// on it, and the coin popup credits the prize. Every so many spins fill the chest bar, and a full bar pays
// the chest without an ad.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/Decimal.h"
#include "engine/scene/Handle.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class SkeletonAnimation;
class Slider;
class Text;
}  // namespace engine

namespace data {
class TurntableInfo;
}

namespace app {
class TimerUtility;
}

namespace activities {

class TurntableItem;

class TurntableForm final : public ui::UGuiForm {
 public:
  static constexpr int m_RotateTurnNum = 5;
  static constexpr float kTurnSeconds = 2;
  static constexpr float kRestAngle = 22.5f;
  static constexpr float kReturnDelaySeconds = 2;
  static constexpr float kReturnSeconds = 0.5f;
  static constexpr int kSpinSound = 4;
  static constexpr int kNoSound = 0;

  /// Where the slot parent stops for a prize: the slot under the pointer, five turns on.
  static float TargetAngle(float unitAngle, int rewardIndex) {
    return unitAngle * static_cast<float>(rewardIndex) - 360.0f * m_RotateTurnNum + kRestAngle;
  }

  /// The manager's answer to a spin or a chest claim.
  void OnRewardCompletion(bool success);
  /// The backend's day changed while the wheel is open.
  void DailyReset();

  static constexpr const char* kLastTimerName = "TurantableLastTimer";
  static constexpr int kCountUpSteps = 50;

  /// Redraws the chest bar alone, from the figures the wheel holds now.
  void RefreshForm();
  /// The timer made for the time the wheel has left today; it is made on every opening and left unstarted.
  app::TimerUtility* LastTimer() const { return m_LastTimer.Get(); }
  /// The day's time ran out: the wheel asks for its figures again.
  void OnLastTimerCompleted();
  /// The wheel shows no count-down of its own, so a tick changes nothing on screen.
  void OnLastTimerUpdate(double seconds);
  /// Counts a label up to a number over that many frames, then runs the action.
  static engine::Task<> CountUp(engine::Text& label, core::Decimal from, core::Decimal to,
                                std::function<void()> then);

  bool IsRounding() const { return m_IsRounding; }
  bool IsInquire() const { return m_IsInquire; }
  bool CanClick() const { return canClick; }

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void SetTexts();
  void SetDefaultView();
  void ShowGold();
  void ApplyConfig();
  void RefreshChestBar();
  void RefreshAfterConfig(bool success, bool isNewDay);
  void ResetChestBar();
  void OnClickGo();
  void OnClickChest();
  void OnClickWithdraw();
  void SpinCheck();
  void ChestClaim();
  void Turn();
  void FinishTurn();
  void ReturnStep();
  void CreateLastTimer();
  void DestroyLastTimer();

  engine::Handle<engine::Text> gold_num;
  engine::Handle<engine::Text> withdraw_text;
  engine::Handle<engine::Button> withdraw;
  engine::Handle<engine::Button> set;
  engine::Handle<engine::Button> home;
  engine::Handle<engine::SceneObject> RewardItemParent;
  std::vector<engine::Handle<TurntableItem>> m_Items;
  engine::Handle<engine::Slider> Slider;
  engine::Handle<engine::Text> text_silder_progress_num;
  engine::Handle<engine::Text> text_silder_decs;
  engine::Handle<engine::Button> img_point;
  engine::Handle<engine::Button> btn_big_reward;
  engine::Handle<engine::SceneObject> title_us;
  engine::Handle<engine::SceneObject> title_br;
  engine::Handle<engine::SkeletonAnimation> m_ChestAnimation;
  engine::Handle<engine::Text> m_AdLabel;
  engine::Handle<engine::SceneObject> m_Panel;

  bool m_IsInquire = false;
  bool m_IsRounding = false;
  bool canClick = false;
  bool m_IsGetBigReward = false;
  float m_UnitAngle = 45;
  std::function<void()> m_OnClickCallBack;
  data::TurntableInfo* m_TurntableInfo = nullptr;
  engine::Tween m_Turn;
  std::optional<int> m_SpinSoundId;
  engine::Handle<app::TimerUtility> m_LastTimer;
};

}  // namespace activities
