/*
 * Turns drags, wheel notches, bar moves and calls from code into an anchored position of the
 * content, which is the one record of where the view stands. Limits() gives the range in which
 * that position may rest, and the input handlers, Reveal and the glide measure against it. Input
 * moves the content at once; OnLateUpdate then advances the glide or spring, compares the position
 * with the last one it saw, and only on a difference updates the bar and emits the change.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/Engine.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

/// How long content pulled past an end takes to spring back, about.
constexpr float kSpringTime = 0.1f;
/// A glide slower than this, in units a second, stops.
constexpr float kSlowest = 1;
/// How far one notch of the wheel scrolls.
constexpr float kWheelStep = 100;

/// Eases towards a target like a critically damped spring, without passing it.
float Spring(float current, float target, float& velocity, float seconds) {
  // The rational decay below approximates exp(-x), so long frames stay stable. With kSpringTime
  // 0.1 and 0.02 seconds, x is 0.4 and decay 0.67: content at rest 10 units past its target moves
  // to about 9.4 and gains a speed of about -54.
  const float omega = 2 / kSpringTime;
  const float x = omega * seconds;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float pull = (velocity + omega * change) * seconds;
  velocity = (velocity - omega * pull) * decay;
  float next = target + (change + pull) * decay;
  // True when the step has reached or crossed the target from either side; stopping there prevents
  // swinging past it.
  if ((target - current > 0) == (next > target)) {
    next = target;
    velocity = 0;
  }
  return next;
}

/// A pull past an end moves the content less and less the further it goes.
float Resist(float overshoot, float viewSize) {
  // The result stays below the view's size, and the guard avoids dividing by zero. In a view of
  // 100, a pull of 100 shows as about 35.
  if (viewSize <= 0) return 0;
  const float resisted = (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize;
  return overshoot < 0 ? -resisted : resisted;
}

float FrameSeconds() {
  const Engine& engine = Engine::Current();
  return engine.Foreground() ? engine.ForegroundDelta() : engine.Time().realDelta;
}

}  // namespace

Vec2 ScrollView::ScrollPosition() const {
  const Rect limits = Limits();
  const Vec2 position = Position();
  const Vec2 view = m_Viewport->GetTransform().Size();
  Vec2 span = limits.Size();
  for (int axis = 0; axis < 2; ++axis) {
    // Content that fits has no span, so the view's size stands in, at least 1, to avoid dividing
    // by zero.
    if (span[axis] < 0.5f) span[axis] = std::max(view[axis], 1.f);
  }
  // The content moves against the scroll: x falls from limits.max as the view goes right. With
  // limits -200 to 0 and position -50, x is 50 / 200 = 0.25.
  return {(limits.max.x - position.x) / span.x, 1 - (position.y - limits.min.y) / span.y};
}

void ScrollView::SetScrollPosition(Vec2 scroll) {
  const Rect limits = Limits();
  const Vec2 view = m_Viewport->GetTransform().Size();
  Vec2 span = limits.Size();
  for (int axis = 0; axis < 2; ++axis) {
    if (span[axis] < 0.5f) span[axis] = std::max(view[axis], 1.f);
  }
  // Axes that do not scroll keep their position. Nothing is clamped here, so a value outside 0 to
  // 1 puts the content past an end, and Glide brings it back on a scrolling axis.
  Vec2 position = Position();
  if (m_Horizontal) position.x = limits.max.x - scroll.x * span.x;
  if (m_Vertical) position.y = limits.min.y + (1 - scroll.y) * span.y;
  MoveTo(position);
}

void ScrollView::Reveal(const SceneObject& part) {
  const Transform& view = m_Viewport->GetTransform();
  const Transform& shown = part.GetTransform();
  const Rect bounds = (view.LocalToWorld().Inverse() * shown.LocalToWorld()).Bounds(shown.LocalRect());
  const Rect area = view.LocalRect();
  const Rect limits = Limits();
  Vec2 position = Position();
  // Horizontally the left edge wins when the part is wider than the view; vertically the top edge.
  if (bounds.max.x > area.max.x) position.x += area.max.x - bounds.max.x;
  // Starts again from Position(), dropping any shift for the right edge, which is how the left
  // edge wins.
  if (bounds.min.x < area.min.x) position.x = Position().x + area.min.x - bounds.min.x;
  if (bounds.min.y < area.min.y) position.y += area.min.y - bounds.min.y;
  if (bounds.max.y > area.max.y) position.y = Position().y + area.max.y - bounds.max.y;
  MoveTo(glm::clamp(position, limits.min, limits.max));
}

void ScrollView::OnGrab(const PointerEvent& /*event*/) {
  // Stops a glide even if no drag follows. Elastic content past an end still springs back, since
  // m_Dragging is not set.
  m_Velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!event.IsPrimary() || !IsActiveAndEnabled()) return;
  m_Dragging = true;
  // Measured in the viewport, which stays put while the content moves under the pointer.
  m_DragStartPointer = m_Viewport->GetTransform().ToLocal(event.worldPosition);
  m_DragStartContent = Position();
  m_Velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!m_Dragging) return;
  const Vec2 pointer = m_Viewport->GetTransform().ToLocal(event.worldPosition);
  const Rect limits = Limits();
  const Vec2 view = m_Viewport->GetTransform().Size();
  // Worked out from the start of the drag rather than the last frame, so that Resist acts on the
  // whole pull and does not compound.
  Vec2 target = m_DragStartContent + pointer - m_DragStartPointer;
  for (int axis = 0; axis < 2; ++axis) {
    const float kept = std::clamp(target[axis], limits.min[axis], limits.max[axis]);
    if (!Scrolls(axis)) {
      target[axis] = Position()[axis];
    } else {
      target[axis] = m_Elastic ? kept + Resist(target[axis] - kept, view[axis]) : kept;
    }
  }
  MoveTo(target);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
  // m_Velocity is kept, and Glide carries on from it as the flick.
  m_Dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!IsActiveAndEnabled() || m_Dragging) return;
  Vec2 notches = event.wheel;
  // A plain wheel turns a view that scrolls only across.
  if (m_Horizontal && !m_Vertical && notches.x == 0) notches = {-notches.y, 0};
  const Rect limits = Limits();
  Vec2 position = Position();
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrolls(axis)) {
      // A notch of -1 in y adds 100 to the position, towards the bottom. The clamp means that the
      // wheel never pulls past an end.
      position[axis] =
          std::clamp(position[axis] - notches[axis] * kWheelStep, limits.min[axis], limits.max[axis]);
    }
  }
  m_Velocity = {};
  MoveTo(position);
}

void ScrollView::Load(Properties& properties) {
  properties.Read("viewport", m_Viewport);
  properties.Read("content", m_Content);
  properties.Read("horizontal", m_Horizontal);
  properties.Read("vertical", m_Vertical);
  properties.Read("elastic", m_Elastic);
  properties.Read("scrollbar", m_Bar);
}

void ScrollView::OnCreate() {
  if (!m_Viewport) m_Viewport = Object().Find("Viewport");
  if (!m_Viewport) m_Viewport = Object();
  if (!m_Content) m_Content = Object().Find("Viewport/Content");
  if (!m_Content) m_Content = m_Viewport->Find("Content");
  if (!m_Content) throw std::runtime_error("A scroll view needs a content object.");

  m_Viewport->GetOrAdd<RectMask>();
  // Something for the pointer to hit between the rows, so that a drag there scrolls.
  m_Viewport->GetOrAdd<Graphic>();
  // Taken before the first update, so that the starting position does not count as a change.
  m_LastPosition = Position();
  if (m_Bar) {
    Life().Hold(m_Bar->OnValueChanged([this](float value) {
      Vec2 scroll = ScrollPosition();
      (m_Vertical ? scroll.y : scroll.x) = value;
      SetScrollPosition(scroll);
    }));
  }
  ShowOnBar();
}

void ScrollView::OnLateUpdate() {
  // Must run before m_LastPosition is renewed, because the speed of a drag is measured from it.
  Glide(FrameSeconds());
  const Vec2 position = Position();
  if (position == m_LastPosition) return;
  m_LastPosition = position;
  ShowOnBar();
  m_Changed.Emit(ScrollPosition());
}

void ScrollView::OnDisable() {
  // Later OnDrag calls do nothing until a new drag begins.
  m_Dragging = false;
  m_Velocity = {};
}

Vec2 ScrollView::Position() const {
  return m_Content->GetTransform().AnchoredPosition();
}

void ScrollView::MoveTo(Vec2 position) {
  if (position != Position()) m_Content->GetTransform().SetAnchoredPosition(position);
}

Rect ScrollView::Limits() const {
  const Transform& view = m_Viewport->GetTransform();
  const Transform& content = m_Content->GetTransform();
  const Rect bounds = (view.LocalToWorld().Inverse() * content.LocalToWorld()).Bounds(content.LocalRect());
  const Rect area = view.LocalRect();
  // The bounds shift along with the position, so the two cancel out and the limits do not depend
  // on where the content is now.
  const Vec2 position = Position();
  Rect limits{position, position};
  for (int axis = 0; axis < 2; ++axis) {
    if (bounds.Size()[axis] > area.Size()[axis]) {
      // At min the right or top edges meet, at max the left or bottom ones. A view from 0 to 100
      // with content from 0 to 300 at position 0 gives -200 to 0.
      limits.min[axis] = position[axis] + area.max[axis] - bounds.max[axis];
      limits.max[axis] = position[axis] + area.min[axis] - bounds.min[axis];
    } else {
      // Content that fits rests at the side of its pivot: a list anchored at the top stays at the top.
      const float spare = area.Size()[axis] - bounds.Size()[axis];
      // With a view of 100, content of 40 and a pivot of 1, all 60 spare units lie before the
      // content, which ends at the far edge.
      limits.min[axis] = limits.max[axis] =
          position[axis] + area.min[axis] - bounds.min[axis] + spare * content.Pivot()[axis];
    }
  }
  return limits;
}

Vec2 ScrollView::Travel(const Rect& limits) const {
  const Vec2 position = Position();
  // Zero within the limits, otherwise the signed distance past the nearer end.
  return position - glm::clamp(position, limits.min, limits.max);
}

void ScrollView::Glide(float seconds) {
  if (seconds <= 0) return;
  Vec2 position = Position();
  if (m_Dragging) {
    const Vec2 moved = (position - m_LastPosition) / seconds;
    // Blends in the newest speed, 20% of the difference in a frame of 0.02 seconds and all of it
    // from 0.1 seconds. Holding still before letting go thus fades the flick.
    m_Velocity += (moved - m_Velocity) * std::min(seconds * 10, 1.f);
    return;
  }
  const Rect limits = Limits();
  const Vec2 overshoot = Travel(limits);
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    float& speed = m_Velocity[axis];
    if (overshoot[axis] != 0 && m_Elastic) {
      const float rest = position[axis] - overshoot[axis];
      position[axis] = Spring(position[axis], rest, speed, seconds);
      // Snaps over the last half unit, so that the spring's long tail does not report changes for
      // many more frames.
      if (std::abs(position[axis] - rest) < 0.5f) {
        position[axis] = rest;
        speed = 0;
      }
    } else if (overshoot[axis] != 0) {
      // Without elasticity the content returns to the end at once.
      position[axis] -= overshoot[axis];
      speed = 0;
    } else if (speed != 0) {
      // The power makes the slowdown independent of frame rate: at a rate of 0.135, a speed of
      // 1000 falls to 135 after a second, however it is divided into frames.
      speed *= std::pow(m_DecelerationRate, seconds);
      if (std::abs(speed) < kSlowest) speed = 0;
      position[axis] += speed * seconds;
    }
  }
  MoveTo(position);
}

void ScrollView::ShowOnBar() {
  Scrollbar* bar = m_Bar.Get();
  if (!bar) return;
  // A view that scrolls both ways shows its vertical axis, the same one that the bar's handler in
  // OnCreate sets.
  const int axis = m_Vertical ? 1 : 0;
  const float view = m_Viewport->GetTransform().Size()[axis];
  const Transform& content = m_Content->GetTransform();
  const float length = content.Size()[axis] * std::abs(content.LocalScale()[axis]);
  bar->SetHandleShare(length > 0 ? std::min(view / length, 1.f) : 1);
  bar->SetValueSilently(ScrollPosition()[axis]);
}

}  // namespace engine
