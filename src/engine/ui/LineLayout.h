// Places children one after the other: RowLayout from the left, ColumnLayout from the top.
#pragma once

#include <array>

#include "engine/ui/GroupLayout.h"

namespace engine {

class LineLayout : public GroupLayout {
 public:
  float Spacing() const { return m_Spacing; }
  void SetSpacing(float spacing);

  float PreferredSize(Axis axis) const override;

 protected:
  explicit LineLayout(Axis direction) : m_Direction(direction) {}

  void Load(Properties& properties) override;
  void Arrange(Axis axis) override;

 private:
  /// How the members get their size on one axis.
  enum class Sizing { Own, Preferred, Fill };

  float SizeOf(const SceneObject& member, Axis axis) const;
  float ShareOf(const SceneObject& member) const;
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis m_Direction;
  float m_Spacing = 0;
  bool m_Spread = false;
  std::array<Sizing, 2> m_Sizing{Sizing::Own, Sizing::Own};
};

class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(kAcross) {}
};

class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(kDown) {}
};

}  // namespace engine
