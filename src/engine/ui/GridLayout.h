// Places children in equal cells, row by row from the top left.
#pragma once

#include "engine/ui/GroupLayout.h"

namespace engine {

class GridLayout : public GroupLayout {
 public:
  Vec2 CellSize() const { return m_CellSize; }
  void SetCellSize(Vec2 size);
  Vec2 Spacing() const { return m_Spacing; }
  void SetSpacing(Vec2 spacing);
  /// 0 for as many as fit the width.
  void SetColumns(int columns);

  float PreferredSize(Axis axis) const override;

 protected:
  void Load(Properties& properties) override;
  void Arrange(Axis axis) override;

 private:
  int ColumnCount() const;
  float Extent(Axis axis, int memberCount) const;

  Vec2 m_CellSize{100, 100};
  Vec2 m_Spacing{0, 0};
  int m_Columns = 0;
};

}  // namespace engine
