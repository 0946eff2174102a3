// Small number helpers: clamps, and an amount written in scientific notation read as a decimal.
#pragma once

#include <optional>
#include <string_view>

#include "core/Decimal.h"

namespace app {

class MathfUtility {
 public:
  static float ClampDouble(double value, double min, double max);
  static double Clamp(double value, double min, double max);
  /// Reads "1.5E-3" as well as "0.0015"; empty when the text is no number. The digits never pass through
  /// a double, so that an amount stays exact.
  static std::optional<core::Decimal> ScientificNotation2Decimal(std::string_view text);
};

}  // namespace app
