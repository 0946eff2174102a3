/*
 * Routes pointer and wheel input to scene components in three steps: HitAt picks the topmost
 * graphic, NearestWith climbs to an object with a live handler, and Tell calls the handlers there.
 * A press stays in m_Presses from Down to Up, keyed by pointer and button, and remembers who was
 * pressed and who may drag it, so later moves and the release go to those objects wherever the
 * pointer is by then. m_Hovered keeps the last chain under each pointer for Hover to compare with
 * the new one. Both lists are updated before the handlers concerned are told.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/task/Guarded.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

template <class T>
bool HasLive(const SceneObject& object) {
  return std::any_of(object.Components().begin(), object.Components().end(), [](const auto& component) {
    return component->IsActiveAndEnabled() && dynamic_cast<T*>(component.get());
  });
}

/// The object itself or its nearest ancestor with a live handler of that kind.
template <class T>
SceneObject* NearestWith(SceneObject* object) {
  while (object && !HasLive<T>(*object)) object = object->Parent();
  return object;
}

/// Tells every live handler of that kind on the object. A handler may destroy or hide anything meanwhile.
template <class T, class Call>
void Tell(const Handle<SceneObject>& object, Call call) {
  if (!object) return;
  // Gathered before the first call, since a handler that adds or removes components could upset a
  // loop over them. Liveness is checked just before each call, so a handler disabled by an earlier
  // one is passed over.
  std::vector<Handle<Component>> targets;
  for (const auto& component : object->Components()) {
    if (dynamic_cast<T*>(component.get())) targets.emplace_back(component.get());
  }
  for (const Handle<Component>& target : targets) {
    Component* component = target.Get();
    if (!component || !component->IsActiveAndEnabled()) continue;
    Guarded("a pointer handler", [&] { call(*dynamic_cast<T*>(component)); });
  }
}

/// Filters on the object and above it, up to the nearest canvas that sorts itself, may refuse the point.
bool PassesFilters(const SceneObject& object, Vec2 screenPoint, Vec2 worldPoint) {
  for (const SceneObject* step = &object; step; step = step->Parent()) {
    for (const auto& component : step->Components()) {
      const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
      if (filter && component->IsActiveAndEnabled() &&
          !filter->IsRaycastLocationValid(screenPoint, worldPoint)) {
        return false;
      }
    }
    // The filters of this step have run by now, so those on the canvas object itself still count;
    // those on its ancestors do not.
    if (const Canvas* canvas = step->TryGet<Canvas>();
        canvas && canvas->IsEnabled() && canvas->overrideSorting) {
      break;
    }
  }
  return true;
}

}  // namespace

Vec2 PointerRouter::ToWorld(Vec2 screenPoint) const {
  return m_World.ScreenRect().min + screenPoint;
}

SceneObject* PointerRouter::HitAt(Vec2 screenPoint) const {
  const Vec2 worldPoint = ToWorld(screenPoint);
  const SceneObject* only = m_Only.Get();
  const std::vector<PlacedGraphic> graphics = GraphicsInDrawOrder(m_World);
  // What is drawn last lies on top, so the walk goes backwards and the first graphic to pass every
  // test wins. One that fails lets the pointer through to whatever lies beneath.
  for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
    const Graphic& graphic = *placed->graphic;
    SceneObject& object = graphic.Object();
    if (!graphic.IsRaycastTarget() || graphic.IsReadyOnly() || !placed->state.blocksRaycasts) continue;
    if (only && !object.IsInside(*only)) continue;
    if (placed->state.clip && !placed->state.clip->Contains(worldPoint)) continue;
    if (!graphic.HitTest(worldPoint) || !PassesFilters(object, screenPoint, worldPoint)) continue;
    return &object;
  }
  return nullptr;
}

PointerEvent PointerRouter::MakeEvent(const PointerInput& input, const Press* press) const {
  PointerEvent event;
  event.id = input.id;
  event.button = input.button;
  event.position = input.position;
  event.worldPosition = ToWorld(input.position);
  event.pressPosition = press ? press->pressPosition : input.position;
  event.delta = press ? input.position - press->lastPosition : Vec2{};
  return event;
}

PointerRouter::Press* PointerRouter::Find(int id, PointerButton button) {
  const auto found = std::find_if(m_Presses.begin(), m_Presses.end(), [&](const Press& press) {
    return press.id == id && press.button == button;
  });
  return found == m_Presses.end() ? nullptr : &*found;
}

void PointerRouter::Route(const PointerInput& input) {
  switch (input.phase) {
    case PointerPhase::Down: Down(input); break;
    case PointerPhase::Move: Move(input); break;
    case PointerPhase::Up: Up(input, false); break;
    case PointerPhase::Cancel: Up(input, true); break;
  }
}

void PointerRouter::Down(const PointerInput& input) {
  // A second Down with no Up between ends the old press first, as a cancel without a click, so
  // Find never has two presses to choose from.
  if (Find(input.id, input.button)) Up(input, true);

  SceneObject* hit = HitAt(input.position);
  Press press{.id = input.id,
              .button = input.button,
              .pressPosition = input.position,
              .lastPosition = input.position};
  press.pressed = NearestWith<PressHandler>(hit);
  // Only the primary button can start a drag; for the others dragged stays empty and Move passes
  // them by.
  if (input.button == PointerButton::Primary) press.dragged = NearestWith<DragHandler>(hit);
  m_Presses.push_back(press);

  PointerEvent event = MakeEvent(input, &press);
  event.hit = hit;
  // The mouse's hover follows its moves. A finger's begins with its press, ends in Up and does not
  // change as it slides.
  if (input.id != PointerInput::kMouse) Hover(input.id, hit, event);
  Tell<PressHandler>(press.pressed, [&](PressHandler& handler) { handler.OnPointerDown(event); });
  Tell<DragHandler>(press.dragged, [&](DragHandler& handler) { handler.OnGrab(event); });
}

void PointerRouter::Move(const PointerInput& input) {
  if (input.id == PointerInput::kMouse) {
    SceneObject* hit = HitAt(input.position);
    PointerEvent event = MakeEvent(input, nullptr);
    event.hit = hit;
    Hover(input.id, hit, event);
  }
  for (const PointerButton button :
       {PointerButton::Primary, PointerButton::Secondary, PointerButton::Middle}) {
    Press* found = Find(input.id, button);
    if (!found || !found->dragged) continue;
    // Made before lastPosition moves on, or the delta would be zero.
    const PointerEvent event = MakeEvent(input, found);
    found->lastPosition = input.position;
    const Press press = *found;  // the handlers may not touch the presses, but keep them apart anyway
    if (!press.dragging) {
      // The distance is from the press, not from the last event, and must exceed the threshold.
      // Pressed at x = 100, a move to 115 does nothing; a move on to 125 is 25 away, so the press
      // handlers hear OnPointerUp, and the drag handlers OnBeginDrag and then OnDrag, with a delta
      // of 10.
      if (Length(input.position - press.pressPosition) <= kDragThreshold) continue;
      found->dragging = true;
      // With pressed empty and dragging set, Up will send neither a second OnPointerUp nor a
      // click; the copy still names the object to tell now.
      found->pressed = nullptr;
      Tell<PressHandler>(press.pressed, [&](PressHandler& handler) { handler.OnPointerUp(event); });
      Tell<DragHandler>(press.dragged, [&](DragHandler& handler) { handler.OnBeginDrag(event); });
    }
    Tell<DragHandler>(press.dragged, [&](DragHandler& handler) { handler.OnDrag(event); });
  }
}

void PointerRouter::Up(const PointerInput& input, bool cancelled) {
  Press* found = Find(input.id, input.button);
  if (!found) return;
  // Copied first, because the erase invalidates found.
  const Press press = *found;
  m_Presses.erase(m_Presses.begin() + (found - m_Presses.data()));

  PointerEvent event = MakeEvent(input, &press);
  if (press.dragging) {
    Tell<DragHandler>(press.dragged, [&](DragHandler& handler) { handler.OnEndDrag(event); });
  } else if (press.pressed) {
    SceneObject* hit = cancelled ? nullptr : HitAt(input.position);
    event.hit = hit;
    Tell<PressHandler>(press.pressed, [&](PressHandler& handler) { handler.OnPointerUp(event); });
    // A click needs the release to climb to the same object as the press did. Pressing a button's
    // label and releasing on its icon still clicks, if neither has a press handler of its own. A
    // cancelled press has no hit and so never clicks.
    if (hit && NearestWith<PressHandler>(hit) == press.pressed.Get()) {
      Tell<PressHandler>(press.pressed, [&](PressHandler& handler) { handler.OnPointerClick(event); });
    }
  }
  if (input.id != PointerInput::kMouse) Hover(input.id, nullptr, event);
}

void PointerRouter::Route(const WheelInput& input) {
  SceneObject* hit = HitAt(input.position);
  PointerEvent event;
  event.position = input.position;
  event.pressPosition = input.position;
  event.worldPosition = ToWorld(input.position);
  event.wheel = input.notches;
  event.hit = hit;
  Tell<WheelHandler>(NearestWith<WheelHandler>(hit), [&](WheelHandler& handler) { handler.OnWheel(event); });
}

void PointerRouter::Hover(int id, SceneObject* hit, const PointerEvent& event) {
  auto found = std::find_if(m_Hovered.begin(), m_Hovered.end(), [&](const Hovered& h) { return h.id == id; });
  if (found == m_Hovered.end()) found = m_Hovered.insert(m_Hovered.end(), Hovered{.id = id});

  std::vector<Handle<SceneObject>> chain;
  for (SceneObject* step = hit; step; step = step->Parent()) chain.emplace_back(step);
  const std::vector<Handle<SceneObject>> old = std::exchange(found->chain, chain);
  if (chain.empty()) m_Hovered.erase(found);

  const auto contains = [](const std::vector<Handle<SceneObject>>& list, const Handle<SceneObject>& object) {
    return std::find(list.begin(), list.end(), object) != list.end();
  };
  // Objects in both chains hear nothing. When the pointer moves from one child to its sibling, the
  // first child is left and the second entered, while their parent is in both chains and is not
  // told.
  for (const Handle<SceneObject>& object : old) {
    if (object && !contains(chain, object)) {
      Tell<HoverHandler>(object, [&](HoverHandler& handler) { handler.OnPointerLeave(event); });
    }
  }
  for (const Handle<SceneObject>& object : chain) {
    if (!contains(old, object)) {
      Tell<HoverHandler>(object, [&](HoverHandler& handler) { handler.OnPointerEnter(event); });
    }
  }
}

}  // namespace engine
