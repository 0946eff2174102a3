// The base of a mask that follows a target by itself: it takes the material of its mask image and, every
// frame, finds the target's corners on the canvas and puts the mask's centre on the target. CircleGuide and
// RectGuide size the hole. The guide overlay sets its mask itself and uses none of them.
#pragma once

#include <array>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class HoleMask;
class Material;
class SceneObject;
}  // namespace engine

namespace game {

class GuideBase : public engine::Component {
 public:
  /// The objects that the mask looks for every frame.
  static constexpr const char* kCanvasName = "Canvas";
  static constexpr const char* kTargetName = "Button";

  GuideBase() { EnableUpdates(); }

  /// Puts the mask's centre on the target; false without a material or a target.
  bool Guide(engine::SceneObject& canvas, engine::SceneObject& target);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  /// Sizes the hole once the centre is set.
  virtual void SetSize() = 0;

  engine::Material* material = nullptr;
  /// The target's corners in the canvas's own space: bottom left, top left, top right, bottom right.
  std::array<engine::Vec2, 4> targetCorners{};
  engine::Vec2 center{};
};

}  // namespace game
