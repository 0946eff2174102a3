// Points, rectangles and 2D transformations, in layout units with y up.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

float Length(Vec2 vector);

struct Rect {
  Vec2 min{};
  Vec2 max{};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

/// Maps a point p to origin + xAxis * p.x + yAxis * p.y.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  /// Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Point(Vec2 p) const {
    return {origin.x + xAxis.x * p.x + yAxis.x * p.y, origin.y + xAxis.y * p.x + yAxis.y * p.y};
  }
  Vec2 Direction(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }

  /// The smallest upright rectangle around the mapped one.
  Rect Bounds(const Rect& rect) const;

  /// False when a scale of 0 has flattened the plane; Inverse() then maps everything to the origin.
  bool IsInvertible() const;
  Affine Inverse() const;

  /// `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
};

}  // namespace engine
