// An exact base-10 amount of up to 28 significant digits. It keeps its scale, so 0.10 stays "0.10".
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace core {

/// Arithmetic rounds half to even where a result needs more than 28 digits. It throws std::overflow_error
/// when the whole part does not fit, and std::domain_error on a division by zero.
class Decimal {
 public:
  static constexpr int kMaxDigits = 28;

  constexpr Decimal() = default;
  template <std::integral T>
  constexpr Decimal(T whole) : m_Units(whole) {}  // NOLINT(google-explicit-constructor): loses nothing
  /// Reads a literal such as "0.10"; throws std::invalid_argument. Outside text goes through Parse.
  explicit Decimal(std::string_view text);

  /// Reads "-12.50" or "1.5E-3"; empty when the text is no number or is out of range.
  static std::optional<Decimal> Parse(std::string_view text);
  /// Keeps 15 significant digits; throws std::overflow_error for what is out of range or not finite.
  static Decimal FromDouble(double value);

  /// Plain notation with a '.' and exactly Scale() places.
  std::string ToString() const;
  double ToDouble() const;
  float ToFloat() const;
  /// The whole part, held to the range of the result type.
  int ToInt() const;
  std::int64_t ToInt64() const;

  int Scale() const { return m_Scale; }
  bool IsZero() const { return m_Units == 0; }
  bool IsNegative() const { return m_Units < 0; }

  /// These three drop places and never add any.
  Decimal Truncate(int places = 0) const;
  Decimal Floor(int places = 0) const;
  /// Halves go away from zero.
  Decimal Round(int places = 0) const;
  /// The same value without trailing zeros.
  Decimal Normalized() const;
  Decimal Abs() const { return IsNegative() ? -*this : *this; }

  Decimal operator-() const { return {-m_Units, m_Scale}; }
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  /// The quotient has the fewest places that hold it.
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
  Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
  Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
  Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

  /// Compares values: 0.10 equals 0.1.
  friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return std::is_eq(a <=> b); }

  template <class Char>
  friend std::basic_ostream<Char>& operator<<(std::basic_ostream<Char>& stream, const Decimal& value) {
    return stream << value.ToString();
  }

 private:
  struct Wide;

  constexpr Decimal(__int128_t units, int scale) : m_Units(units), m_Scale(scale) {}

  __int128_t m_Units = 0;
  int m_Scale = 0;
};

}  // namespace core

template <>
struct fmt::formatter<core::Decimal> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }
  auto format(const core::Decimal& value, format_context& context) const {
    return fmt::format_to(context.out(), "{}", value.ToString());
  }
};
