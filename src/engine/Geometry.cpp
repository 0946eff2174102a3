/*
 * Does the arithmetic behind rectangles and affine maps. The inverse rests on the determinant,
 * which also decides whether a map can be undone at all.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float Determinant(const Affine& affine) {
  return affine.xAxis.x * affine.yAxis.y - affine.yAxis.x * affine.xAxis.y;
}

}  // namespace

float Length(Vec2 vector) {
  return std::hypot(vector.x, vector.y);
}

// Rectangles that do not meet give a max below the min, which IsEmpty() reports: spans 0..2 and
// 5..8 become 5..2. Test that before using the size, which is then negative.
Rect Rect::Intersection(const Rect& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
}

// Works from the centre and half the size instead of mapping four corners. The absolute values
// keep turned and mirrored axes from cancelling out: a 4 by 2 rectangle turned by 90 degrees
// reaches 1 sideways and 2 upwards, so it becomes 2 by 4.
Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 half = rect.Size() * 0.5f;
  const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                   std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
  const Vec2 centre = Point(rect.Centre());
  return {centre - reach, centre + reach};
}

bool Affine::IsInvertible() const {
  constexpr float kFlat = 1e-12f;
  return std::abs(Determinant(*this)) > kFlat;
}

Affine Affine::Inverse() const {
  if (!IsInvertible()) return {Vec2(0), Vec2(0), Vec2(0)};
  const float determinant = Determinant(*this);
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // Direction() ignores the origin, so it can be used before the inverse has one. For scale (2, 4)
  // and origin (10, 20) the inverse axes are 0.5 and 0.25 long, and the origin becomes (-5, -5).
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

}  // namespace engine
