// How a region writes numbers, and which region the device is set to.
#pragma once

#include <optional>
#include <string_view>

#include "core/Decimal.h"

namespace core {

struct Culture {
  std::string_view name;
  char decimalSeparator;
  char groupSeparator;

  static const Culture& Invariant();
  static const Culture& English();
  static const Culture& Brazilian();
  /// Brazilian for a Portuguese locale ("pt-BR", "pt_BR.UTF-8"), English for any other.
  static const Culture& ForLocale(std::string_view locale);

  /// English until it is set.
  static const Culture& Current();
  /// Takes one of the cultures above.
  static void SetCurrent(const Culture& culture);

  /// Read a number with this culture's separators; spaces around it and an exponent are allowed.
  std::optional<Decimal> ParseDecimal(std::string_view text) const;
  std::optional<double> ParseDouble(std::string_view text) const;
};

}  // namespace core
