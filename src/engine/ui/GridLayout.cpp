/*
 * Fills equal cells row by row. The number of columns is fixed or follows from the width the
 * object already has, so the width must be settled before rows are counted. Extent measures the
 * filled block, both for aligning it and for the preferred size.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void GridLayout::SetCellSize(Vec2 size) {
  m_CellSize = size;
  MarkDirty();
}

void GridLayout::SetSpacing(Vec2 spacing) {
  m_Spacing = spacing;
  MarkDirty();
}

void GridLayout::SetColumns(int columns) {
  m_Columns = std::max(columns, 0);
  MarkDirty();
}

int GridLayout::ColumnCount() const {
  if (m_Columns > 0) return m_Columns;
  const float step = m_CellSize.x + m_Spacing.x;
  // A row has one gap fewer than cells, so one spacing is added before dividing: room 320, cells
  // of 100 and spacing 10 give 330 / 110 = 3 columns.
  return step <= 0 ? 1 : std::max(1, static_cast<int>(std::floor((Room(kAcross) + m_Spacing.x) / step)));
}

float GridLayout::Extent(Axis axis, int memberCount) const {
  if (memberCount <= 0) return 0;
  const int columns = ColumnCount();
  // A single unfinished row is only as wide as its members. Rows are rounded up: 7 members in 3
  // columns need 3.
  const int count = axis == kAcross ? std::min(columns, memberCount) : (memberCount + columns - 1) / columns;
  return static_cast<float>(count) * m_CellSize[axis] + static_cast<float>(count - 1) * m_Spacing[axis];
}

float GridLayout::PreferredSize(Axis axis) const {
  const int count = static_cast<int>(Members().size());
  if (axis == kAcross && m_Columns <= 0) {
    // As many as fit: the width is the grid's to be given, and the content asks for one row.
    return count <= 0 ? PaddingAlong(axis)
                      : count * m_CellSize.x + (count - 1) * m_Spacing.x + PaddingAlong(axis);
  }
  return Extent(axis, count) + PaddingAlong(axis);
}

void GridLayout::Arrange(Axis axis) {
  const std::vector<SceneObject*> members = Members();
  const int columns = ColumnCount();
  const float start = AlignedStart(axis, Extent(axis, static_cast<int>(members.size())));
  for (std::size_t i = 0; i < members.size(); ++i) {
    const int index = static_cast<int>(i);
    // Counting from 0, member 5 of a three-column grid lands in column 2 of row 1.
    const int step = axis == kAcross ? index % columns : index / columns;
    Place(*members[i], axis, start + static_cast<float>(step) * (m_CellSize[axis] + m_Spacing[axis]),
          m_CellSize[axis]);
  }
}

void GridLayout::Load(Properties& properties) {
  GroupLayout::Load(properties);
  properties.Read("cell", m_CellSize);
  properties.Read("spacing", m_Spacing);
  properties.Read("columns", m_Columns);
}

}  // namespace engine
