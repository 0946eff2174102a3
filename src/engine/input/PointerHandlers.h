// The interfaces through which a component hears the pointer. An event goes to the object that was hit or,
// failing that, to its nearest ancestor with an enabled handler of that kind; every such handler there gets
// it.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Handle.h"

namespace engine {

class SceneObject;

struct PointerEvent {
  int id = PointerInput::kMouse;
  PointerButton button = PointerButton::Primary;
  Vec2 position{};  ///< On the screen, from the bottom left.
  Vec2 worldPosition{};
  Vec2 pressPosition{};  ///< On the screen, where the press began.
  Vec2 delta{};          ///< The move since the last event.
  Vec2 wheel{};          ///< Notches; wheel events only.
  Handle<SceneObject>
      hit;  ///< The topmost object under the pointer; told on presses, releases, hovers and wheels.

  bool IsPrimary() const { return button == PointerButton::Primary; }
};

/// Unlike the others, told for the object under the pointer and for all of its ancestors.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerLeave(const PointerEvent&) {}

 protected:
  virtual ~HoverHandler() = default;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The press is over: released anywhere, or taken over by a drag of an ancestor.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Released over the object that was pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  virtual ~PressHandler() = default;
};

class DragHandler {
 public:
  /// A press that may become a drag.
  virtual void OnGrab(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  virtual ~DragHandler() = default;
};

/// A component that may refuse the pointer for the graphics of its object and of everything below it.
class RaycastFilter {
 public:
  virtual bool IsRaycastLocationValid(Vec2 screenPoint, Vec2 worldPoint) const = 0;

 protected:
  virtual ~RaycastFilter() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent&) = 0;

 protected:
  virtual ~WheelHandler() = default;
};

}  // namespace engine
