/*
 * Holds a number as whole units and a scale: 12.50 is 1250 units at scale 2. Parsing, sums,
 * products and quotients are worked out in Wide with 512-bit integers, then Fit brings them back
 * to at most 28 digits and 28 places. Truncate, Floor and Round only drop places, so 128 bits are
 * enough for them. Conversions to and from floating point go through text.
 */
#include "core/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <boost/multiprecision/cpp_int.hpp>

#include "core/Text.h"

namespace core {
namespace {

using BigInt = boost::multiprecision::int512_t;

/// Bounds on a parsed text that keep every intermediate value inside BigInt.
constexpr std::size_t kMaxParsedDigits = 100;
constexpr int kMaxExponent = 1000;
/// Places that a quotient is worked out to before rounding: twice what a result can keep.
constexpr int kQuotientPlaces = 2 * Decimal::kMaxDigits + 2;

BigInt Pow10(int exponent) {
  return boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(exponent));
}

__int128_t SmallPow10(int exponent) {
  __int128_t power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

// Takes a magnitude without sign. Doubling the rest finds the half without fractions: 25 / 10
// leaves 5, a tie, and stays at the even 2; 35 / 10 goes up to 4.
BigInt DivideHalfEven(const BigInt& magnitude, const BigInt& divisor) {
  const BigInt quotient = magnitude / divisor;
  const BigInt twiceRest = magnitude % divisor * 2;
  const bool up = twiceRest > divisor || (twiceRest == divisor && quotient % 2 != 0);
  return up ? quotient + 1 : quotient;
}

// A value beyond the type's range takes the nearest limit: 3000000000 as a 32-bit int becomes
// 2147483647.
template <class T>
T ClampTo(__int128_t value) {
  return static_cast<T>(
      std::clamp<__int128_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <class T>
T ToFloating(const std::string& text) {
  T value = 0;
  // from_chars expects a '.' whatever the locale, which is what ToString writes.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

/// An intermediate result, exact however many digits it has.
struct Decimal::Wide {
  BigInt units;
  int scale = 0;

  static BigInt UnitsAt(const Decimal& value, int scale) {
    // The scale asked for must not be below the value's own, as Pow10 takes no negative exponent.
    // 1.5 at scale 3 is 15 * 100 = 1500 units.
    return BigInt(value.m_Units) * Pow10(scale - value.m_Scale);
  }

  std::optional<Decimal> Fit() const {
    static const BigInt kLimit = Pow10(kMaxDigits);
    const BigInt magnitude = abs(units);
    // Drops as few places as possible, beginning with those beyond 28. Each try rounds the full
    // magnitude again, since rounding a rounded value could shift the result.
    for (int dropped = std::max(0, scale - kMaxDigits); dropped <= scale; ++dropped) {
      const BigInt kept = dropped == 0 ? magnitude : DivideHalfEven(magnitude, Pow10(dropped));
      // Rounding can itself carry to a 29th digit, as 99.6 carries to 100; one more place is then
      // dropped.
      if (kept >= kLimit) continue;
      const auto small = kept.convert_to<__int128_t>();
      return Decimal(units < 0 ? -small : small, scale - dropped);
    }
    // Reached when the whole part alone needs more than 28 digits.
    return std::nullopt;
  }

  Decimal FitOrThrow() const {
    if (const auto value = Fit()) return *value;
    throw std::overflow_error("A decimal result is out of range.");
  }
};

Decimal::Decimal(std::string_view text) {
  const auto value = Parse(text);
  if (!value) throw std::invalid_argument("'" + std::string(text) + "' is not a decimal number.");
  *this = *value;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  int exponent = 0;
  if (const auto mark = text.find_first_of("eE"); mark != std::string_view::npos) {
    const auto parsed = ParseInt(text.substr(mark + 1));
    if (!parsed || *parsed > kMaxExponent || *parsed < -kMaxExponent) return std::nullopt;
    exponent = *parsed;
    text = text.substr(0, mark);
  }
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text == "." || text.size() > kMaxParsedDigits) return std::nullopt;

  // The scale starts at the negated exponent and grows with each digit after the point: "1.5E-3"
  // starts at 3 and ends as 15 units at scale 4, which is 0.0015.
  Wide wide{0, -exponent};
  bool afterPoint = false;
  for (const char c : text) {
    if (c == '.' && !afterPoint) {
      afterPoint = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    wide.units = wide.units * 10 + (c - '0');
    if (afterPoint) ++wide.scale;
  }
  // With at most 100 digits, such a value is below 10^-28 by more than a factor of ten and rounds
  // to zero. Returning here also keeps the powers in Fit inside BigInt.
  if (wide.scale > static_cast<int>(kMaxParsedDigits) + kMaxDigits) return Decimal();
  // Any other number with this many zeros added is too large, but a zero stays zero whatever its
  // exponent.
  if (wide.scale < -kMaxDigits) return wide.units == 0 ? std::optional(Decimal()) : std::nullopt;
  // Fit needs a scale of at least 0, so a positive exponent is multiplied into the units: "2E3"
  // becomes 2000 at scale 0.
  if (wide.scale < 0) wide = {wide.units * Pow10(-wide.scale), 0};
  if (negative) wide.units = -wide.units;
  return wide.Fit();
}

Decimal Decimal::FromDouble(double value) {
  // Fifteen digits drop the noise of binary fractions: 0.1 + 0.2 is read as 0.3. Parse also takes
  // the exponent this format may write.
  const auto parsed = std::isfinite(value) ? Parse(fmt::format("{:.15g}", value)) : std::nullopt;
  if (!parsed) throw std::overflow_error("A number is out of the decimal range.");
  return *parsed;
}

std::string Decimal::ToString() const {
  // Padding to one digit more than the scale leaves a digit before the point: 5 units at scale 2
  // become "005", then "0.05".
  std::string text = fmt::format("{:0{}}", Abs().m_Units, m_Scale + 1);
  if (m_Scale > 0) text.insert(text.end() - m_Scale, '.');
  return IsNegative() ? '-' + text : text;
}

double Decimal::ToDouble() const {
  return ToFloating<double>(ToString());
}

float Decimal::ToFloat() const {
  return ToFloating<float>(ToString());
}

int Decimal::ToInt() const {
  return ClampTo<int>(Truncate().m_Units);
}

std::int64_t Decimal::ToInt64() const {
  return ClampTo<std::int64_t>(Truncate().m_Units);
}

Decimal Decimal::Truncate(int places) const {
  places = std::max(places, 0);
  if (places >= m_Scale) return *this;
  // Integer division cuts toward zero, so -1.25 at one place becomes -1.2.
  return {m_Units / SmallPow10(m_Scale - places), places};
}

Decimal Decimal::Floor(int places) const {
  Decimal result = Truncate(places);
  // Only a negative value that lost something is now larger than before: -1.25 was cut to -1.2 and
  // goes down to -1.3, while -1.20 stays at -1.2.
  if (result > *this) --result.m_Units;
  return result;
}

Decimal Decimal::Round(int places) const {
  places = std::max(places, 0);
  if (places >= m_Scale) return *this;
  const __int128_t step = SmallPow10(m_Scale - places);
  // Adding half a step with the value's sign before the cut moves halves outward: 125 + 5 gives 13
  // tenths, and -125 - 5 gives -13.
  return {(m_Units + (IsNegative() ? -step : step) / 2) / step, places};
}

Decimal Decimal::Normalized() const {
  Decimal result = *this;
  while (result.m_Scale > 0 && result.m_Units % 10 == 0) result = {result.m_Units / 10, result.m_Scale - 1};
  return result;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  using Wide = Decimal::Wide;
  const int scale = std::max(a.m_Scale, b.m_Scale);
  // Both sides are brought to the larger scale first: 1.5 + 0.25 is 150 + 25 units at scale 2.
  return Wide{Wide::UnitsAt(a, scale) + Wide::UnitsAt(b, scale), scale}.FitOrThrow();
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  // The scales add up and trailing zeros stay: 0.10 * 0.5 is 50 units at scale 3, "0.050".
  return Decimal::Wide{BigInt(a.m_Units) * BigInt(b.m_Units), a.m_Scale + b.m_Scale}.FitOrThrow();
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (b.IsZero()) throw std::domain_error("A decimal is divided by zero.");
  using Wide = Decimal::Wide;
  // The extra b.m_Scale places cancel the divisor's scale, leaving a quotient with kQuotientPlaces
  // places. Normalized then removes the zeros this adds, so 1 / 8 is 0.125.
  const BigInt quotient = Wide::UnitsAt(a, kQuotientPlaces + b.m_Scale) / BigInt(b.m_Units);
  return Wide{quotient, kQuotientPlaces}.FitOrThrow().Normalized();
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
  if (a.m_Scale == b.m_Scale) return a.m_Units <=> b.m_Units;
  const int scale = std::max(a.m_Scale, b.m_Scale);
  // Bringing 28-digit units to a common scale can take 56 digits, more than 128 bits hold, so the
  // comparison is made in BigInt.
  return Decimal::Wide::UnitsAt(a, scale).compare(Decimal::Wide::UnitsAt(b, scale)) <=> 0;
}

}  // namespace core
