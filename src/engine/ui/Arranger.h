// Automatic layout. An arranger sizes or places objects from what their content needs; it works at the end of
// a frame in which something it depends on changed, and not at all while it is disabled.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Widths are settled before heights, because wrapped text needs its width to know its height.
enum Axis { kAcross = 0, kDown = 1 };

/// Implemented by components that know how much room their content needs.
class SizeSource {
 public:
  virtual float PreferredSize(Axis axis) const = 0;

 protected:
  virtual ~SizeSource() = default;
};

class Arranger : public Component {
 public:
  /// Arranges the object and everything below it at once, also while it is hidden.
  static void RebuildNow(SceneObject& object);
  /// Says that what the object needs has changed, so that the arrangers on it and on its parent run again.
  static void Invalidate(const SceneObject& object);
  /// By the object's SizeHint, else by its content, else its present size.
  static float PreferredSizeOf(const SceneObject& object, Axis axis);

 protected:
  virtual void Arrange(Axis axis) = 0;
  /// Those that size their own object run before those that place its children.
  virtual bool SizesOwnObject() const { return false; }

  void MarkDirty();

  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { m_Pending.Cancel(); }
  void OnRectChanged() override { MarkDirty(); }

 private:
  static void Walk(SceneObject& object, Axis axis, bool withOwnFitters);
  static void RunOn(SceneObject& object, Axis axis, bool fitters);
  void RebuildFromTop();

  Subscription m_Pending;
};

}  // namespace engine
