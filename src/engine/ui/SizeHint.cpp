/*
 * Combines preferred, least and greatest sizes into one wanted size per axis.
 */
#include "engine/ui/SizeHint.h"

#include <algorithm>

#include "engine/layout/Properties.h"

namespace engine {

void SizeHint::SetPreferred(Vec2 size) {
  m_Preferred = size;
  Arranger::Invalidate(Object());
}

float SizeHint::Apply(Axis axis, float contentSize) const {
  float size = m_Preferred[axis] >= 0 ? m_Preferred[axis] : contentSize;
  if (m_Max[axis] >= 0) size = std::min(size, m_Max[axis]);
  // The minimum comes last and beats the maximum: content of 50 with a maximum of 40 and a minimum
  // of 45 gives 45.
  return std::max(size, m_Min[axis]);
}

void SizeHint::Load(Properties& properties) {
  properties.Read("preferred", m_Preferred);
  properties.Read("min", m_Min);
  properties.Read("max", m_Max);
  properties.Read("grow", m_Grow);
  properties.Read("ignore", m_Ignored);
}

}  // namespace engine
