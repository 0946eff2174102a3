// The small star that flies from a cleared cell, or from the clock, into a light of the star bar.
#pragma once

#include <functional>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class starItem final : public engine::Component {
 public:
  static constexpr float kDropDelaySeconds = 0.2f;
  static constexpr float kDropSeconds = 0.25f;
  static constexpr float kTurnSeconds = 0.05f;
  static constexpr float kBurstSeconds = 0.5f;

  /// Flies to a world position; `down` first lets it drop a little, as if shaken loose from the tile.
  void DoMove(engine::Vec2 end, float rotation, float time, std::function<void()> onComplete, bool down);

  engine::Vec2 starBigenMove{-20, -50};

 protected:
  void OnCreate() override;

 private:
  engine::SceneObject* star = nullptr;
  engine::SkeletonAnimation* m_Burst = nullptr;
  engine::SceneObject* eff = nullptr;
  engine::Sequence StarSequence;
};

}  // namespace game
