// A mask image that lets the finger through only around its target, with a box hole fitted to it; while it
// has no target it takes every tap. The guide overlay does this itself and uses none of it.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace game {

class RectMaskControl final : public engine::Component, public engine::RaycastFilter {
 public:
  static constexpr float kCornerRadius = 27;

  engine::Handle<engine::SceneObject> Target;

  bool IsRaycastLocationValid(engine::Vec2 screenPoint, engine::Vec2 worldPoint) const override;
  /// Fits the hole to the target; the withdraw guide's second step has a hole of its own shape.
  void SetCurTarget(engine::SceneObject& target);
  void CurTargetDone() { Target = {}; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Material* m_Material = nullptr;
};

}  // namespace game
