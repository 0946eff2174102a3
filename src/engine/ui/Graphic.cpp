#include "engine/ui/Graphic.h"

#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Graphic::SetColor(Color color) {
  SetAndMarkDirty(m_Color, color);
}

bool Graphic::HitTest(Vec2 worldPoint) const {
  return GetTransform().ContainsWorldPoint(worldPoint);
}

const Mesh& Graphic::GetMesh(float pixelsPerUnit) {
  OnResolution(pixelsPerUnit);
  if (m_MeshDirty) {
    // Cleared first, so that a failing build leaves an empty mesh rather than half of one.
    m_MeshDirty = false;
    m_Mesh.Clear();
    OnPopulateMesh(m_Mesh);
  }
  return m_Mesh;
}

void Graphic::Load(Properties& properties) {
  Color color = m_Color;
  if (properties.Read("color", color)) SetColor(color);
  properties.Read("raycast", m_RaycastTarget);
}

}  // namespace engine
