/*
 * Works out an object's rectangle and matrix from its anchors, pivot, offset, rotation and scale.
 * Sizes are settled at once: RefreshRect updates m_Size, then the children, then notifies
 * components. Matrices are lazy: MarkMoved flags the subtree, and LocalToWorld rebuilds one when
 * it is next asked for.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/World.h"

namespace engine {

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  m_AnchorMin = min;
  m_AnchorMax = max;
  RefreshRect();
}

void Transform::SetPivot(Vec2 pivot) {
  if (std::exchange(m_Pivot, pivot) != pivot) RefreshRect(/*pivotChanged=*/true);
}

void Transform::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(m_AnchoredPosition, position) != position) MarkMoved();
}

void Transform::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(m_SizeDelta, sizeDelta) != sizeDelta) RefreshRect();
}

void Transform::SetSize(Vec2 size) {
  // Undoes the sum in RefreshRect: in a parent 400 wide with anchors 0 and 1, a width of 300 gives
  // a delta of -100.
  SetSizeDelta(size - ParentRect().Size() * (m_AnchorMax - m_AnchorMin));
}

void Transform::Stretch(float left, float top, float right, float bottom) {
  // The fields are set directly so that SetAnchors refreshes once for all. Margins left 10 and
  // right 30 with pivot 0.5 give delta -40 and offset 10 - 20 = -10.
  m_SizeDelta = {-left - right, -top - bottom};
  m_AnchoredPosition = Vec2(left, bottom) + m_Pivot * m_SizeDelta;
  SetAnchors(Vec2(0), Vec2(1));
}

Vec2 Transform::LocalPosition() const {
  return AnchorPoint() + m_AnchoredPosition;
}

void Transform::SetLocalPosition(Vec2 position) {
  SetAnchoredPosition(position - AnchorPoint());
}

void Transform::SetLocalRotation(float degrees) {
  if (std::exchange(m_Rotation, degrees) != degrees) MarkMoved();
}

void Transform::SetLocalScale(Vec2 scale) {
  if (std::exchange(m_Scale, scale) != scale) MarkMoved();
}

void Transform::SetWorldPosition(Vec2 position) {
  const SceneObject* parent = m_Object.Parent();
  SetLocalPosition(parent ? parent->GetTransform().ToLocal(position) : position);
}

float Transform::WorldRotation() const {
  const SceneObject* parent = m_Object.Parent();
  return m_Rotation + (parent ? parent->GetTransform().WorldRotation() : 0);
}

void Transform::SetWorldRotation(float degrees) {
  // The bracket is the ancestors' share: with 30 degrees above and 20 here, asking for 90 sets 90
  // - (50 - 20) = 60.
  SetLocalRotation(degrees - (WorldRotation() - m_Rotation));
}

bool Transform::ContainsWorldPoint(Vec2 point) const {
  // A scale of 0 leaves no inverse for ToLocal, so this is tested first.
  return LocalToWorld().IsInvertible() && LocalRect().Contains(ToLocal(point));
}

const Affine& Transform::LocalToWorld() const {
  if (m_Moved) {
    const Affine local = Affine::From(LocalPosition(), m_Rotation, m_Scale);
    const SceneObject* parent = m_Object.Parent();
    m_LocalToWorld = parent ? parent->GetTransform().LocalToWorld() * local : local;
    // The parent's matrix was brought up to date first, so a cleared flag means cleared flags
    // above; the early return in MarkMoved relies on that.
    m_Moved = false;
  }
  return m_LocalToWorld;
}

Rect Transform::ParentRect() const {
  const SceneObject* parent = m_Object.Parent();
  return parent ? parent->GetTransform().LocalRect() : m_Object.GetWorld().ScreenRect();
}

Vec2 Transform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.min + parent.Size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

void Transform::RefreshRect(bool pivotChanged) {
  MarkMoved();
  const Vec2 size = ParentRect().Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
  // New anchors can move the object without resizing it, hence MarkMoved comes before this return.
  // A new pivot shifts LocalRect, in which the children are anchored, so they are refreshed even
  // at the same size.
  if (std::exchange(m_Size, size) == size && !pivotChanged) return;
  const auto& children = m_Object.Children();
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->GetTransform().RefreshRect();
  m_Object.NotifyRectChanged();
}

void Transform::MarkMoved() {
  // Everything below a moved object is marked already.
  if (std::exchange(m_Moved, true)) return;
  for (const auto& child : m_Object.Children()) child->GetTransform().MarkMoved();
}

}  // namespace engine
