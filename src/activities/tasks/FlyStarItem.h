// The stars that fly from a finished task's row to the chest that they fill.
#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace activities {

class FlyStarItem {
 public:
  static constexpr float kFlightSeconds = 0.4f;
  static constexpr float kStagger = 0.1f;

  /// Takes the group's child star images, in child order.
  explicit FlyStarItem(engine::SceneObject& group);

  /// Each star leaves the group's origin in turn and flies to the world point, where it hides.
  void Show(engine::Vec2 target);

 private:
  std::vector<engine::Handle<engine::SceneObject>> m_Stars;
};

}  // namespace activities
