#include "activities/webview/H5GoldBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"

namespace activities {

void H5GoldBehaviour::OnStart() {
  engine::Transform& transform = Object().GetTransform();
  transform.SetAnchoredPosition({kSideX, transform.AnchoredPosition().y});
}

// The offset is taken where the finger came down, so that the button does not jump by the distance that a
// press moves before it counts as a drag.
void H5GoldBehaviour::OnGrab(const engine::PointerEvent& event) {
  engine::KillTweensOf(Object());
  m_Offset = Object().GetTransform().WorldPosition() - event.worldPosition;
}

void H5GoldBehaviour::OnDrag(const engine::PointerEvent& event) {
  Object().GetTransform().SetWorldPosition(event.worldPosition + m_Offset);
}

void H5GoldBehaviour::OnEndDrag(const engine::PointerEvent& /*event*/) {
  engine::Transform& transform = Object().GetTransform();
  // The side is told by the middle of the parent, which is the middle of the screen.
  const engine::SceneObject* parent = Object().Parent();
  const float middle = parent ? parent->GetTransform().WorldPosition().x : 0;
  const float side = transform.WorldPosition().x >= middle ? kSideX : -kSideX;
  engine::AnchorMoveTo(Object(), {side, transform.AnchoredPosition().y}, kSettleSeconds)
      .SetEase(engine::Ease::OutBack);
}

}  // namespace activities
