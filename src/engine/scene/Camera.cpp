/*
 * Finds cameras in the current engine's world and converts points between world, screen and
 * viewport. The four conversions rest on ScreenToWorld, a plain shift, so a camera's rotation and
 * scale play no part.
 */
#include "engine/scene/Camera.h"

#include "engine/Engine.h"
#include "engine/layout/Properties.h"
#include "engine/scene/World.h"

namespace engine {

std::vector<Camera*> Camera::All() {
  return Engine::Current().GetWorld().FindAll<Camera>();
}

Camera* Camera::Main() {
  const SceneObject* object = Engine::Current().GetWorld().FindWithTag("MainCamera");
  return object ? object->TryGet<Camera>() : nullptr;
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
  // With the camera at (10, 0) and an 800 by 600 screen centred on the origin, screen point (0, 0)
  // gives (-390, -300).
  return GetTransform().WorldPosition() + Object().GetWorld().ScreenRect().min + point;
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  return point - ScreenToWorld(Vec2(0));
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
  return ScreenToWorld(point * Object().GetWorld().ScreenRect().Size());
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
  return WorldToScreen(point) / Object().GetWorld().ScreenRect().Size();
}

void Camera::Load(Properties& properties) {
  properties.Read("background", background);
  properties.Read("renderType", renderType,
                  {{"base", CameraRenderType::Base}, {"overlay", CameraRenderType::Overlay}});
}

}  // namespace engine
