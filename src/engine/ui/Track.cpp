/*
 * Keeps a value in a range and converts between values and places along a line for the derived
 * controls. A press or drag goes through Follow, which asks PlaceAt for a place, orients it and
 * calls SetValue. The value is stored and shown before the handlers hear of it. Places run from
 * the left or bottom, fractions from m_Min.
 */
#include "engine/ui/Track.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Track::SetValue(float value) {
  const float old = m_Value;
  SetValueSilently(value);
  if (m_Value != old) m_Changed.Emit(m_Value);
}

void Track::SetValueSilently(float value) {
  // The ends may come reversed, and std::clamp needs the lower one first.
  const float low = std::min(m_Min, m_Max);
  const float high = std::max(m_Min, m_Max);
  value = std::clamp(value, low, high);
  if (m_WholeNumbers) value = std::round(value);
  m_Value = value;
  ShowValue();
}

float Track::Fraction() const {
  // Equal ends would divide by zero. Reversed ends still work: 7 between a min of 10 and a max of
  // 0 gives -3 / -10 = 0.3.
  return m_Max == m_Min ? 0 : std::clamp((m_Value - m_Min) / (m_Max - m_Min), 0.f, 1.f);
}

void Track::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (Accepts(event)) Follow(event);
}

void Track::OnDrag(const PointerEvent& event) {
  if (Accepts(event)) Follow(event);
}

int Track::Axis() const {
  return m_Direction == Direction::Right || m_Direction == Direction::Left ? 0 : 1;
}

float Track::Oriented(float fraction) const {
  return m_Direction == Direction::Right || m_Direction == Direction::Up ? fraction : 1 - fraction;
}

void Track::Span(SceneObject& part, float from, float to) const {
  Transform& transform = part.GetTransform();
  const int axis = Axis();
  Vec2 min{0, 0};
  Vec2 max{1, 1};
  min[axis] = from;
  max[axis] = to;
  transform.SetAnchors(min, max);
  Vec2 position = transform.AnchoredPosition();
  // An offset along the track would shift the part off its anchors; the offset across it is kept.
  position[axis] = 0;
  transform.SetAnchoredPosition(position);
}

float Track::Along(const SceneObject& area, Vec2 worldPoint) const {
  const Transform& transform = area.GetTransform();
  const Rect rect = transform.LocalRect();
  const int axis = Axis();
  const float length = rect.max[axis] - rect.min[axis];
  if (length <= 0) return 0;
  return std::clamp((transform.ToLocal(worldPoint)[axis] - rect.min[axis]) / length, 0.f, 1.f);
}

void Track::Load(Properties& properties) {
  Control::Load(properties);
  properties.Read("min", m_Min);
  properties.Read("max", m_Max);
  properties.Read("wholeNumbers", m_WholeNumbers);
  properties.Read("value", m_Value);
  properties.Read("direction", m_Direction,
                  {{"right", Direction::Right},
                   {"left", Direction::Left},
                   {"up", Direction::Up},
                   {"down", Direction::Down}});
}

void Track::OnCreate() {
  Control::OnCreate();
  // Load takes the value as written; this brings it into the range and shows it without telling
  // the handlers.
  SetValueSilently(m_Value);
}

void Track::Follow(const PointerEvent& event) {
  // With a range of 0 to 10 and the direction Left, a place of 0.2 turns into 0.8 and sets 8.
  SetValue(m_Min + Oriented(PlaceAt(event.worldPosition)) * (m_Max - m_Min));
}

}  // namespace engine
