// Base of the controls that pick a value by a place along a line: Slider and Scrollbar.
#pragma once

#include "engine/task/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Track : public Control, public DragHandler {
 public:
  float Value() const { return m_Value; }
  /// Clamps to the range, and tells the handlers when the value changes.
  void SetValue(float value);
  void SetValueSilently(float value);
  Subscription OnValueChanged(std::function<void(float)> handler) {
    return m_Changed.Connect(std::move(handler));
  }

  /// The value as a share of the range.
  float Fraction() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  Track() : Control(1, LockedLook::None) {}

  /// Moves the parts to show the value.
  virtual void ShowValue() = 0;
  /// The place (0 at the left or bottom, to 1) that a pointer at that world point asks for.
  virtual float PlaceAt(Vec2 worldPoint) const = 0;

  /// 0 for x, 1 for y.
  int Axis() const;
  /// Turns a fraction into a place from the left or bottom, and back.
  float Oriented(float fraction) const;
  /// Anchors a part over that stretch of its parent, and over the whole of it across the track.
  void Span(SceneObject& part, float from, float to) const;
  /// Where a world point lies along the area, 0 to 1 inside it.
  float Along(const SceneObject& area, Vec2 worldPoint) const;

  void Load(Properties& properties) override;
  void OnCreate() override;

  float m_Min = 0;
  float m_Max = 1;
  bool m_WholeNumbers = false;

 private:
  enum class Direction { Right, Left, Up, Down };

  void Follow(const PointerEvent& event);

  Direction m_Direction = Direction::Right;
  float m_Value = 0;
  Signal<float> m_Changed;
};

}  // namespace engine
