#include "ui/AnimationCurve.h"

namespace ui {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t next = 1; next < keys.size(); ++next) {
    const CurveKey& a = keys[next - 1];
    const CurveKey& b = keys[next];
    if (time > b.time) continue;
    const float span = b.time - a.time;
    return span <= 0 ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
  }
  return keys.back().value;
}

}  // namespace ui
