/*
 * Looks up the object named "top" once and keeps its world position, so later moves go unseen; a
 * miss returns a default vector and is retried.
 */
#include "activities/balloon/BalloonManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace activities {

engine::Vec2 BalloonManager::FlyTargetPosition() {
  if (!m_FlyTargetPosition) {
    engine::SceneObject* top = Object().GetWorld().FindByName("top");
    if (!top) return {};
    m_FlyTargetPosition = top->GetTransform().WorldPosition();
  }
  return *m_FlyTargetPosition;
}

}  // namespace activities
