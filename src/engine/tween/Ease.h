// Easing curves: how a tween's progress runs from 0 to 1 over its time.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// What a tween uses unless it is told otherwise: a start at full speed that slows into the end.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased progress at `t` (0 to 1). It is exactly 0 at 0 and 1 at 1; Back and Elastic overshoot between.
float Evaluate(Ease ease, float t);

/// Reads a name such as "outBack" or "linear"; nothing for an unknown one.
std::optional<Ease> EaseByName(std::string_view name);

}  // namespace engine
