// A curve through keys of (time, value), straight between them and flat beyond the first and the last.
#pragma once

#include <vector>

namespace ui {

struct CurveKey {
  float time = 0;
  float value = 0;

  bool operator==(const CurveKey&) const = default;
};

struct AnimationCurve {
  /// By rising time.
  std::vector<CurveKey> keys;

  float Evaluate(float time) const;

  bool operator==(const AnimationCurve&) const = default;
};

}  // namespace ui
