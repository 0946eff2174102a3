/*
 * Measures a line of members and places them along `m_Direction`. PreferredSize adds the sizes up
 * along the line and takes the largest across it. Arrange handles one axis per call: along the
 * line the members compete for the room, across it each is sized and aligned by itself.
 */
#include "engine/ui/LineLayout.h"

#include <algorithm>

#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/SizeHint.h"

namespace engine {

void LineLayout::SetSpacing(float spacing) {
  m_Spacing = spacing;
  MarkDirty();
}

float LineLayout::SizeOf(const SceneObject& member, Axis axis) const {
  // Fill is measured by the preferred size here, as the actual size would be the result of an
  // earlier arrangement.
  return m_Sizing[axis] == Sizing::Own ? member.GetTransform().Size()[axis] : PreferredSizeOf(member, axis);
}

float LineLayout::ShareOf(const SceneObject& member) const {
  const auto* hint = member.TryGet<SizeHint>();
  return hint && hint->IsEnabled() ? hint->Grow() : 0;
}

float LineLayout::PreferredSize(Axis axis) const {
  const std::vector<SceneObject*> members = Members();
  float size = 0;
  for (const SceneObject* member : members) {
    const float own = SizeOf(*member, axis);
    size = axis == m_Direction ? size + own : std::max(size, own);
  }
  // The test for more than one member also keeps `size() - 1` from wrapping round when there are
  // none.
  if (axis == m_Direction && members.size() > 1) size += m_Spacing * static_cast<float>(members.size() - 1);
  return size + PaddingAlong(axis);
}

void LineLayout::Arrange(Axis axis) {
  if (axis == m_Direction) {
    ArrangeAlong();
  } else {
    ArrangeAcross(axis);
  }
}

void LineLayout::ArrangeAlong() {
  const std::vector<SceneObject*> members = Members();
  if (members.empty()) return;
  const Axis axis = m_Direction;
  const bool fill = m_Sizing[axis] == Sizing::Fill;

  std::vector<float> sizes;
  std::vector<float> shares;
  float used = m_Spacing * static_cast<float>(members.size() - 1);
  float shareSum = 0;
  for (const SceneObject* member : members) {
    sizes.push_back(fill ? PreferredSizeOf(*member, axis) : SizeOf(*member, axis));
    shares.push_back(ShareOf(*member));
    used += sizes.back();
    shareSum += shares.back();
  }
  if (fill && shareSum <= 0) {
    // Filling with no shares given splits the room evenly.
    std::fill(shares.begin(), shares.end(), 1.f);
    std::fill(sizes.begin(), sizes.end(), 0.f);
    used = m_Spacing * static_cast<float>(members.size() - 1);
    shareSum = static_cast<float>(members.size());
  }

  // Members that need more than the room keep their sizes and run over.
  float spare = std::max(Room(axis) - used, 0.f);
  if (shareSum > 0) {
    // With 300 of room, sizes 50 and 50 and spacing 10, 190 is spare; shares 1 and 3 make the
    // sizes 97.5 and 192.5.
    for (std::size_t i = 0; i < sizes.size(); ++i) sizes[i] += spare * shares[i] / shareSum;
    used += spare;
    spare = 0;
  }

  // Spare room is left only when nobody has a share. Three members of 60 in 300 leave 120, so each
  // gets a gap of 40, half on either side.
  const float gap = m_Spread ? spare / static_cast<float>(members.size()) : 0;
  float cursor = m_Spread ? AlignedStart(axis, Room(axis)) : AlignedStart(axis, used);
  for (std::size_t i = 0; i < members.size(); ++i) {
    Place(*members[i], axis, cursor + gap / 2, sizes[i]);
    cursor += sizes[i] + gap + m_Spacing;
  }
}

void LineLayout::ArrangeAcross(Axis axis) {
  for (SceneObject* member : Members()) {
    const float size = m_Sizing[axis] == Sizing::Fill ? Room(axis) : SizeOf(*member, axis);
    Place(*member, axis, AlignedStart(axis, size), size);
  }
}

void LineLayout::Load(Properties& properties) {
  GroupLayout::Load(properties);
  properties.Read("spacing", m_Spacing);
  properties.Read("spread", m_Spread);
  const std::initializer_list<std::pair<std::string_view, Sizing>> words{
      {"own", Sizing::Own}, {"preferred", Sizing::Preferred}, {"fill", Sizing::Fill}};
  // Tied to the axis, not the line: "childWidth" sizes a row along its line, but a column across
  // it.
  properties.Read("childWidth", m_Sizing[kAcross], words);
  properties.Read("childHeight", m_Sizing[kDown], words);
}

}  // namespace engine
