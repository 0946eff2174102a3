/*
 * Finds boxes by a world point and lets triggers report boxes that have left them. Points are
 * tested in the collider's local space, while two boxes are compared by their world bounds. Each
 * late update of a trigger replaces its remembered set, then emits an exit for those that dropped
 * out.
 */
#include "engine/collision/BoxCollider.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/layout/Properties.h"
#include "engine/scene/World.h"

namespace engine {

BoxCollider* BoxCollider::At(Vec2 worldPoint) {
  const std::vector<BoxCollider*> all = Engine::Current().GetWorld().FindAll<BoxCollider>();
  const auto found = std::find_if(all.rbegin(), all.rend(), [&](const BoxCollider* collider) {
    return collider->IsActiveAndEnabled() && collider->Contains(worldPoint);
  });
  return found == all.rend() ? nullptr : *found;
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
  const Transform& transform = GetTransform();
  // Invertibility is tested first: an object scaled to zero holds no point, and ToLocal is not
  // asked.
  return transform.LocalToWorld().IsInvertible() && LocalBox().Contains(transform.ToLocal(worldPoint));
}

void BoxCollider::Load(Properties& properties) {
  // Read into a local, so that m_Size stays empty without the property and the box keeps following
  // the rectangle.
  if (Vec2 size; properties.Read("size", size)) m_Size = size;
  properties.Read("trigger", m_IsTrigger);
}

void BoxCollider::OnLateUpdate() {
  if (!m_IsTrigger) return;
  std::vector<Handle<BoxCollider>> inside;
  for (BoxCollider* other : Object().GetWorld().FindAll<BoxCollider>()) {
    if (other != this && other->IsActiveAndEnabled() && Overlaps(*other)) inside.emplace_back(other);
  }
  // Stored before any handler runs, so a handler that disables this trigger leaves m_Inside
  // cleared.
  const std::vector<Handle<BoxCollider>> before = std::exchange(m_Inside, inside);
  for (const Handle<BoxCollider>& other : before) {
    BoxCollider* left = other.Get();
    // A collider that was destroyed or disabled drops out without an exit.
    if (!left || !left->IsActiveAndEnabled() ||
        std::find(inside.begin(), inside.end(), other) != inside.end()) {
      continue;
    }
    m_Exit.Emit(*left);
  }
}

Rect BoxCollider::LocalBox() const {
  const Rect rect = GetTransform().LocalRect();
  // Centre (50, 20) with size (30, 10) gives (35, 15) to (65, 25).
  const Vec2 half = m_Size.value_or(rect.Size()) * 0.5f;
  return {rect.Centre() - half, rect.Centre() + half};
}

// A rotated box counts with its whole upright bounds. Boxes that merely touch do not overlap, as
// 10 < 10 is false.
bool BoxCollider::Overlaps(const BoxCollider& other) const {
  const Rect mine = GetTransform().LocalToWorld().Bounds(LocalBox());
  const Rect theirs = other.GetTransform().LocalToWorld().Bounds(other.LocalBox());
  return mine.min.x < theirs.max.x && theirs.min.x < mine.max.x && mine.min.y < theirs.max.y &&
         theirs.min.y < mine.max.y;
}

}  // namespace engine
