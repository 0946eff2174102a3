// Base of the arrangers that place their object's shown children.
#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/ui/Arranger.h"

namespace engine {

struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

class GroupLayout : public Arranger, public SizeSource {
 public:
  const Padding& GetPadding() const { return m_Padding; }
  void SetPadding(const Padding& padding);

 protected:
  std::vector<SceneObject*> Members() const;
  float PaddingAlong(Axis axis) const;
  /// The object's size less the padding.
  float Room(Axis axis) const;
  /// Where something of that size begins, from the left or top edge, when it is aligned in the room.
  float AlignedStart(Axis axis, float size) const;
  static void Place(SceneObject& member, Axis axis, float start, float size);

  void Load(Properties& properties) override;
  void OnChildrenChanged() override { MarkDirty(); }
  void OnChildResized() override { MarkDirty(); }

 private:
  Padding m_Padding;
  Vec2 m_Alignment{0, 0};  ///< Fractions from the top left.
};

}  // namespace engine
