#include "app/utility/MathfUtility.h"

#include <algorithm>

namespace app {

float MathfUtility::ClampDouble(double value, double min, double max) {
  return static_cast<float>(Clamp(value, min, max));
}

double MathfUtility::Clamp(double value, double min, double max) {
  return value < min ? min : value > max ? max : value;
}

std::optional<core::Decimal> MathfUtility::ScientificNotation2Decimal(std::string_view text) {
  return core::Decimal::Parse(text);
}

}  // namespace app
