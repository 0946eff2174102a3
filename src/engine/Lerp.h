// The straight way between two values, for whatever moves from one to the other over time.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

constexpr float Lerp(float from, float to, float t) {
  return from + (to - from) * t;
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return from + (to - from) * t;
}
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return Mix(from, to, t);
}

}  // namespace engine
