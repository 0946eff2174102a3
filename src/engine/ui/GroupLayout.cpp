/*
 * Gives group arrangers their shared measurements: which children take part, what room the padding
 * leaves and where aligned content begins. Starts count from the left or top edge, and Place turns
 * them into a size and a local position. It changes one axis at a time, so the pass down leaves
 * the settled widths alone.
 */
#include "engine/ui/GroupLayout.h"

#include <vector>

#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/SizeHint.h"

namespace engine {

void GroupLayout::SetPadding(const Padding& padding) {
  m_Padding = padding;
  MarkDirty();
}

std::vector<SceneObject*> GroupLayout::Members() const {
  std::vector<SceneObject*> members;
  for (const auto& child : Object().Children()) {
    // Asks for the child's own switch and not its state in the hierarchy, so that a hidden object
    // can still be arranged.
    if (!child->IsActiveSelf() || child->IsDoomed()) continue;
    const auto* hint = child->TryGet<SizeHint>();
    if (hint && hint->IsEnabled() && hint->IsIgnored()) continue;
    members.push_back(child.get());
  }
  return members;
}

float GroupLayout::PaddingAlong(Axis axis) const {
  return axis == kAcross ? m_Padding.left + m_Padding.right : m_Padding.top + m_Padding.bottom;
}

float GroupLayout::Room(Axis axis) const {
  return GetTransform().Size()[axis] - PaddingAlong(axis);
}

float GroupLayout::AlignedStart(Axis axis, float size) const {
  const float before = axis == kAcross ? m_Padding.left : m_Padding.top;
  // Room 300, content 200 and alignment 0.5 put 50 between padding and content. Content larger
  // than the room gives a negative share, so centred content overflows equally on both sides.
  return before + (Room(axis) - size) * m_Alignment[axis];
}

void GroupLayout::Place(SceneObject& member, Axis axis, float start, float size) {
  Transform& transform = member.GetTransform();
  Vec2 memberSize = transform.Size();
  memberSize[axis] = size;
  transform.SetSize(memberSize);

  const Rect parent = member.Parent()->GetTransform().LocalRect();
  Vec2 position = transform.LocalPosition();
  if (axis == kAcross) {
    position.x = parent.min.x + start + transform.Pivot().x * size;
  } else {
    // Starts count downwards while y grows upwards: with the parent's top at 50, start 10, size 20
    // and a centred pivot, y is 50 - 10 - 10 = 30.
    position.y = parent.max.y - start - (1 - transform.Pivot().y) * size;
  }
  transform.SetLocalPosition(position);
}

void GroupLayout::Load(Properties& properties) {
  std::vector<float> padding;
  if (properties.Read("padding", padding)) {
    if (padding.size() == 1) {
      m_Padding = {padding[0], padding[0], padding[0], padding[0]};
    } else if (padding.size() == 4) {
      // Four numbers are taken as left, top, right, bottom.
      m_Padding = {padding[0], padding[1], padding[2], padding[3]};
    } else {
      properties.Fail("padding", "needs one number or four");
    }
  }
  properties.Read("align", m_Alignment,
                  {{"top-left", {0, 0}},
                   {"top", {0.5f, 0}},
                   {"top-right", {1, 0}},
                   {"left", {0, 0.5f}},
                   {"centre", {0.5f, 0.5f}},
                   {"right", {1, 0.5f}},
                   {"bottom-left", {0, 1}},
                   {"bottom", {0.5f, 1}},
                   {"bottom-right", {1, 1}}});
}

}  // namespace engine
