/*
 * Measures the finger's current vertical stroke during a drag, and on release sets the content's
 * speed from that stroke's distance and time. A change of direction starts the measure afresh, and
 * the end of a drag forgets the direction, so the next drag begins its own stroke.
 */
#include "ui/widgets/AutoVelocityScrollRect.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

namespace ui::ZtCommon {
namespace {

float Now() {
  return static_cast<float>(engine::Engine::Current().Time().now);
}

}  // namespace

void AutoVelocityScrollRect::OnDrag(const engine::PointerEvent& event) {
  // Judged anew at each move, so a stroke that slows below the limit before release gets no throw.
  isDrag = std::abs(event.delta.y) >= dragLimit;
  // A stroke begins where the finger turns.
  const bool turnsUp = event.delta.y > 0 && _lastForward != kUp;
  const bool turnsDown = event.delta.y < 0 && _lastForward != kDown;
  if (turnsUp || turnsDown) {
    _lastForward = turnsUp ? kUp : kDown;
    _lastTime = Now();
    _lastPos = event.position;
  }
  engine::ScrollView::OnDrag(event);
}

void AutoVelocityScrollRect::OnEndDrag(const engine::PointerEvent& event) {
  _lastForward = kNone;
  const float seconds = Now() - _lastTime;
  // A stroke that began in this very frame has no speed to speak of.
  if (isDrag && seconds > 0) SetVelocity(kThrow * (event.position - _lastPos) / seconds);
  isDrag = false;
  engine::ScrollView::OnEndDrag(event);
}

void AutoVelocityScrollRect::OnCreate() {
  engine::ScrollView::OnCreate();
  SetDecelerationRate(kDecelerationRate);
}

void AutoVelocityScrollRect::OnUpdate() {
  engine::Transform& content = Content().GetTransform();
  // NaN survives further arithmetic, so the content is put back at its origin.
  if (std::isnan(content.AnchoredPosition().y)) content.SetAnchoredPosition({0, 0});
}

}  // namespace ui::ZtCommon
