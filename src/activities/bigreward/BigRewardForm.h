// The big reward: a pointer sweeps back and forth over the multiplier cells; the receive button stops it
// and, after a rewarded ad, claims the base reward times the cell it stopped on.
#pragma once

#include <array>
#include <vector>

#include "activities/bigreward/LoopMovingParams.h"
#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace app {
class CoinFlyAfterEventArgs;
}

namespace activities {

class MultipleItem;

class BigRewardForm final : public ui::UGuiForm {
 public:
  static constexpr float kSweepSpeed = 0.7f;
  static constexpr float kTurnInset = 30;
  static constexpr int kCellSound = 3;

  /// s = 3u² − 2u³ with u clamped to [0, 1].
  static float SmoothStep(float t);
  /// The cell, from 1, whose edges strictly hold x; 0 for none.
  static int CellAt(const std::vector<std::array<float, 2>>& edges, float x);

  const LoopMovingParams& Sweep() const { return m_Params; }
  /// The cell shown selected, from 0, or -1.
  int SelectedCell() const { return m_SelectedCell; }

  /// The receive label in its heavier weight, for a layout whose font is too light for the plain one.
  void SetReceiveLabelWeighted();
  /// Run when a reward popup opened from here closes; the form has nothing left to do then.
  void OnRewardPopupClose();
  /// Coins flown into the balance have landed: the gold labels catch up.
  void OnCoinFlyAfter(const app::CoinFlyAfterEventArgs& event);

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void SetupSweep();
  void MovePointer();
  void SelectCell(std::size_t cell);
  void OnReceive();
  void OnCloseButton();

  engine::Handle<engine::Button> btn_close;
  engine::Handle<engine::Text> text_reward_num;
  engine::Handle<engine::SceneObject> title_us;
  engine::Handle<engine::SceneObject> title_br;
  engine::Handle<engine::SceneObject> multiples;
  engine::Handle<engine::SceneObject> point;
  engine::Handle<engine::Button> btn_receive_ads;
  engine::Handle<engine::Text> text_btn_name;
  engine::Handle<engine::SkeletonAnimation> m_Animation;
  engine::Handle<engine::SceneObject> m_Panel;
  std::vector<engine::Handle<MultipleItem>> m_Cells;

  LoopMovingParams m_Params;
  std::vector<bool> playSoundMarks;
  bool isClick = false;
  bool isPlayAds = false;
  int m_SelectedCell = -1;
};

}  // namespace activities
