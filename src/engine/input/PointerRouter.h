// Takes each pointer event to the components it concerns: finds the topmost graphic under the pointer and
// climbs from there to the handlers (PointerHandlers.h), and turns a press that moves far enough into a drag.
#pragma once

#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Handle.h"

namespace engine {

class SceneObject;
class World;

class PointerRouter {
 public:
  /// A press that moves further than this, in layout units, becomes a drag.
  static constexpr float kDragThreshold = 20;

  explicit PointerRouter(World& world) : m_World(world) {}

  /// Limits the pointer to that object and its children; null for the whole scene.
  void SetOnly(const SceneObject* only) { m_Only = only; }

  /// The object of the topmost graphic under a screen point that takes the pointer, or null.
  SceneObject* HitAt(Vec2 screenPoint) const;
  Vec2 ToWorld(Vec2 screenPoint) const;

  void Route(const PointerInput& input);
  void Route(const WheelInput& input);

 private:
  struct Press {
    int id = PointerInput::kMouse;
    PointerButton button = PointerButton::Primary;
    Vec2 pressPosition{};
    Vec2 lastPosition{};
    Handle<SceneObject> pressed;  ///< Whose press handlers heard the press; empty once a drag took it.
    Handle<SceneObject> dragged;  ///< Whose drag handlers may take it over.
    bool dragging = false;
  };

  PointerEvent MakeEvent(const PointerInput& input, const Press* press) const;
  Press* Find(int id, PointerButton button);
  void Down(const PointerInput& input);
  void Move(const PointerInput& input);
  void Up(const PointerInput& input, bool cancelled);
  void Hover(int id, SceneObject* hit, const PointerEvent& event);

  World& m_World;
  Handle<const SceneObject> m_Only;
  std::vector<Press> m_Presses;
  /// Per pointer: the object under it and its ancestors, the deepest first.
  struct Hovered {
    int id = PointerInput::kMouse;
    std::vector<Handle<SceneObject>> chain;
  };
  std::vector<Hovered> m_Hovered;
};

}  // namespace engine
