// One chest on the star bar: locked, openable or opened today, with a tip that tells what it holds.
#pragma once

#include <array>
#include <vector>

#include "activities/tasks/TipRewardItem.h"
#include "data/RewardItem.h"
#include "engine/Geometry.h"
#include "engine/scene/Handle.h"
#include "engine/task/Lifetime.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class SkeletonAnimation;
}  // namespace engine

namespace activities {

class TaskForm;

class TaskGiftItem {
 public:
  static constexpr float kTipSeconds = 1;
  static constexpr int kOpenSound = 19;
  /// The tip's width with one reward and with two.
  static constexpr std::array<float, 2> kTipWidths{220, 360};
  static constexpr float kSecondLineX = 70;

  TaskGiftItem(TaskForm& form, engine::SceneObject& gift);

  /// Shows chest `index` (0 to 2) as the latest answer has it.
  void InitUI(int index);
  /// The world point of the chest's glow, where the stars land.
  engine::Vec2 lightImagePos() const;

 private:
  void Click();
  void ShowTip();

  TaskForm& m_Form;
  engine::Handle<engine::SceneObject> m_Gift;
  /// The closed chest, under its glow; the opened image (child "2") takes its place.
  engine::Handle<engine::SceneObject> m_Closed;
  engine::Handle<engine::SceneObject> m_Opened;
  engine::Handle<engine::SceneObject> m_Glow;
  engine::Handle<engine::SceneObject> m_Tips;
  engine::Handle<engine::Image> m_TipBackground;
  std::array<TipRewardItem, 2> m_Lines;
  engine::Lifetime m_TipTimer;
  int rewardState = 0;
  int boxIndex = 0;
  /// The reward list of the answer's stage itself.
  std::vector<data::RewardItem>* rewardList = nullptr;
  engine::Lifetime m_Life;
};

}  // namespace activities
