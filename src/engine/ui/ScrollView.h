// Moves a content object behind a clipped viewport by drag and wheel. It glides on after a flick, and
// springs back when pulled past an end.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/task/Signal.h"

namespace engine {

class Scrollbar;

class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  ScrollView() { EnableUpdates(); }

  SceneObject& Content() const { return *m_Content; }
  SceneObject& Viewport() const { return *m_Viewport; }

  bool IsHorizontal() const { return m_Horizontal; }
  void SetHorizontal(bool scrolls) { m_Horizontal = scrolls; }
  bool IsVertical() const { return m_Vertical; }
  void SetVertical(bool scrolls) { m_Vertical = scrolls; }

  /// x is 0 at the left end and 1 at the right; y is 1 at the top and 0 at the bottom. Beyond these while
  /// pulled past an end. Content that fits counts its pull in viewports.
  Vec2 ScrollPosition() const;
  void SetScrollPosition(Vec2 position);
  void ScrollToTop() { SetScrollPosition({ScrollPosition().x, 1}); }
  /// Scrolls as little as brings that part of the content into view.
  void Reveal(const SceneObject& part);

  /// Units a second.
  Vec2 Velocity() const { return m_Velocity; }
  void SetVelocity(Vec2 velocity) { m_Velocity = velocity; }
  /// The share of its speed that a glide keeps after one second.
  void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }
  bool IsDragging() const { return m_Dragging; }

  /// Called with ScrollPosition() in each frame in which the content moved, whoever moved it.
  Subscription OnValueChanged(std::function<void(Vec2)> handler) {
    return m_Changed.Connect(std::move(handler));
  }

  void OnGrab(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 protected:
  // An override of any of these calls this class's step too.
  void Load(Properties& properties) override;
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }
  Vec2 Position() const;
  void MoveTo(Vec2 position);
  Rect Limits() const;
  Vec2 Travel(const Rect& limits) const;
  void Glide(float seconds);
  void ShowOnBar();

  Handle<SceneObject> m_Viewport;
  Handle<SceneObject> m_Content;
  Handle<Scrollbar> m_Bar;
  bool m_Horizontal = false;
  bool m_Vertical = true;
  bool m_Elastic = true;
  float m_DecelerationRate = 0.135f;
  bool m_Dragging = false;
  Vec2 m_DragStartPointer{};
  Vec2 m_DragStartContent{};
  Vec2 m_Velocity{};
  Vec2 m_LastPosition{};
  Signal<Vec2> m_Changed;
};

}  // namespace engine
