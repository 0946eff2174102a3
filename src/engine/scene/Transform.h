// Where an object is: a rectangle anchored in its parent's, turned and scaled about its pivot.
// Local space has its origin at the pivot. An object without a parent is anchored in the screen.
#pragma once

#include "engine/Geometry.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& object) : m_Object(object) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Object() const { return m_Object; }

  /// Anchors and pivot are fractions from the bottom left; all start at the centre.
  Vec2 AnchorMin() const { return m_AnchorMin; }
  Vec2 AnchorMax() const { return m_AnchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return m_Pivot; }
  void SetPivot(Vec2 pivot);

  /// The pivot's offset from its place between the anchors.
  Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
  void SetAnchoredPosition(Vec2 position);

  /// The size less the span of the anchors.
  Vec2 SizeDelta() const { return m_SizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);

  Vec2 Size() const { return m_Size; }
  void SetSize(Vec2 size);

  /// Fills the parent, less the margins.
  void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

  /// The pivot in the parent's local space.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);

  /// Degrees, counter-clockwise; not wrapped to one turn.
  float LocalRotation() const { return m_Rotation; }
  void SetLocalRotation(float degrees);

  Vec2 LocalScale() const { return m_Scale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  float WorldRotation() const;
  void SetWorldRotation(float degrees);

  Rect LocalRect() const { return {-m_Pivot * m_Size, (Vec2(1) - m_Pivot) * m_Size}; }
  Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
  bool ContainsWorldPoint(Vec2 point) const;

  /// Cached until this object or an ancestor moves.
  const Affine& LocalToWorld() const;
  Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }

 private:
  friend class SceneObject;
  friend class World;

  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  void RefreshRect(bool pivotChanged = false);
  void MarkMoved();

  SceneObject& m_Object;
  Vec2 m_AnchorMin{0.5f};
  Vec2 m_AnchorMax{0.5f};
  Vec2 m_Pivot{0.5f};
  Vec2 m_AnchoredPosition{0};
  Vec2 m_SizeDelta{100};
  Vec2 m_Size{100};
  Vec2 m_Scale{1};
  float m_Rotation = 0;
  mutable Affine m_LocalToWorld;
  mutable bool m_Moved = true;
};

}  // namespace engine
