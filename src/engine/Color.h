// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Holds a colour as four floats, opaque white by default, with the arithmetic for tinting and
// blending; no operation here clamps its result.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Maps 0 to 255 onto 0 to 1, so 51 becomes 0.2.
  static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
  }

  /// Reads "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

// t = 0 gives `from` and t = 1 gives `to`; values outside that range overshoot.
constexpr Color Mix(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace engine
