/*
 * Replaces the size on each axis switched on in m_Fits with the content's preferred size, leaving
 * the other axis as it was.
 */
#include "engine/ui/SizeFitter.h"

#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SizeFitter::Load(Properties& properties) {
  properties.Read("width", m_Fits[kAcross]);
  properties.Read("height", m_Fits[kDown]);
}

void SizeFitter::Arrange(Axis axis) {
  if (!m_Fits[axis]) return;
  Transform& transform = GetTransform();
  Vec2 size = transform.Size();
  size[axis] = PreferredSizeOf(Object(), axis);
  transform.SetSize(size);
}

}  // namespace engine
