/*
 * Keeps a mask's hole on a target: creation fetches the material, and each update looks up both
 * objects by name and passes them to Guide, which stores the corners and centre before the
 * subclass sizes the hole.
 */
#include "game/guide/GuideBase.h"

#include "core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/HoleMask.h"

namespace game {

void GuideBase::OnCreate() {
  if (auto* mask = Object().TryGet<engine::HoleMask>()) {
    material = &mask->GetMaterial();
  } else {
    core::Log::Error("为获取到材质");
  }
}

bool GuideBase::Guide(engine::SceneObject& canvas, engine::SceneObject& target) {
  // Without a mask image no material was stored, so every call stops here.
  if (!material) return false;
  const engine::Transform& from = target.GetTransform();
  const engine::Rect local = from.LocalRect();
  const engine::Vec2 corners[4] = {
      local.min, {local.min.x, local.max.y}, local.max, {local.max.x, local.min.y}};
  // Goes through world space, because target and canvas have different local spaces.
  for (int i = 0; i < 4; ++i) targetCorners[i] = canvas.GetTransform().ToLocal(from.ToWorld(corners[i]));
  center = (targetCorners[0] + targetCorners[2]) * 0.5f;
  material->SetVector("_Center", {center.x, center.y});
  SetSize();
  return true;
}

void GuideBase::OnUpdate() {
  engine::World& world = Object().GetWorld();
  engine::SceneObject* canvas = world.FindByName(kCanvasName);
  engine::SceneObject* target = world.FindByName(kTargetName);
  if (canvas && target) Guide(*canvas, *target);
}

}  // namespace game
