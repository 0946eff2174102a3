// Tells the arrangers what size an object wants, or to leave it alone.
#pragma once

#include "engine/Geometry.h"
#include "engine/ui/Arranger.h"

namespace engine {

class SizeHint : public Component {
 public:
  /// A negative value on an axis leaves that axis to the content.
  void SetPreferred(Vec2 size);
  /// The wanted size, given what the content needs.
  float Apply(Axis axis, float contentSize) const;

  /// Its share of the room that is left over in a row or column.
  float Grow() const { return m_Grow; }
  bool IsIgnored() const { return m_Ignored; }

 protected:
  void Load(Properties& properties) override;
  void OnEnable() override { Arranger::Invalidate(Object()); }
  void OnDisable() override { Arranger::Invalidate(Object()); }

 private:
  Vec2 m_Preferred{-1, -1};
  Vec2 m_Min{0, 0};
  Vec2 m_Max{-1, -1};
  float m_Grow = 0;
  bool m_Ignored = false;
};

}  // namespace engine
