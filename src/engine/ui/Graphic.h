// Base of everything that is drawn. It builds its mesh only when it is drawn after a change. On its own it
// draws nothing, which makes it an invisible area for the pointer.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic : public Component {
 public:
  Color GetColor() const { return m_Color; }
  void SetColor(Color color);
  float Alpha() const { return m_Color.a; }
  void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

  /// Multiplies the finished mesh and leaves the colour alone: for a control's pressed and disabled looks.
  Color Tint() const { return m_Tint; }
  void SetTint(Color tint) { m_Tint = tint; }

  /// Whether the pointer can hit this graphic.
  bool IsRaycastTarget() const { return m_RaycastTarget; }
  void SetRaycastTarget(bool target) { m_RaycastTarget = target; }
  /// Whether a world point lies on the graphic; by default, inside its rectangle.
  virtual bool HitTest(Vec2 worldPoint) const;

  /// The size that the content asks for, for layout groups and fitters.
  virtual Vec2 PreferredSize() const { return {}; }

  /// A graphic that only readies what it would draw: laid out, with its glyphs made and its pictures packed
  /// as if it were drawn, and nothing of it shown or reached by the pointer. For readying the first showing
  /// of something that appears later, in a frame that has room for it.
  bool IsReadyOnly() const { return m_ReadyOnly; }
  void SetReadyOnly(bool readyOnly) { m_ReadyOnly = readyOnly; }

  /// `pixelsPerUnit` is how large one local unit comes out on the target.
  const Mesh& GetMesh(float pixelsPerUnit = 1);
  /// Has the mesh built again before it is next drawn.
  void MarkMeshDirty() { m_MeshDirty = true; }

 protected:
  /// Fills the cleared mesh, in local space; the vertices carry the colour.
  virtual void OnPopulateMesh(Mesh& /*mesh*/) {}
  /// Runs before each drawing, for graphics whose mesh depends on the resolution.
  virtual void OnResolution(float /*pixelsPerUnit*/) {}

  void Load(Properties& properties) override;
  void OnRectChanged() override { MarkMeshDirty(); }

  /// Stores a value that the mesh depends on.
  template <class T>
  void SetAndMarkDirty(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkMeshDirty();
  }

 private:
  Mesh m_Mesh;
  Color m_Color;
  Color m_Tint;
  bool m_RaycastTarget = true;
  bool m_MeshDirty = true;
  bool m_ReadyOnly = false;
};

}  // namespace engine
