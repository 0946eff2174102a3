// A scroll view that throws its content harder after a quick flick: a stroke whose last move was at least
// dragLimit units leaves the content gliding at twice the stroke's average speed.
#pragma once

#include "engine/Geometry.h"
#include "engine/ui/ScrollView.h"

namespace ui::ZtCommon {

class AutoVelocityScrollRect : public engine::ScrollView {
 public:
  static constexpr float dragLimit = 10.0f;
  static constexpr float kDecelerationRate = 0.135f;
  /// How much faster than the stroke the content is thrown.
  static constexpr float kThrow = 2;

  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  enum Forward { kNone = -1, kDown = 0, kUp = 1 };

  bool isDrag = false;
  /// When the current stroke began, in seconds of game time.
  float _lastTime = 0;
  /// Where the pointer was then, on the screen.
  engine::Vec2 _lastPos{};
  int _lastForward = kNone;
};

}  // namespace ui::ZtCommon
