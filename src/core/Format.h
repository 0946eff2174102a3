// Text for the player: composite format strings known only at run time, numbers and time spans.
//
// An item is {index[,width][:format]}; "{{" and "}}" are the braces themselves. Number formats: none (all of
// a Decimal's places, 15 digits of a double, the shortest text of a float), N<places> (grouped),
// F<places> and D<digits>; halves round away from zero. A time span's format is made of d, h, m, s and f runs
// and backslash-escaped characters, as in "hh\:mm\:ss". An item that cannot be filled stays as it is written.
#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/Culture.h"
#include "core/Decimal.h"

namespace core {

struct TimeSpan {
  double seconds = 0;
};

/// One argument of a format string. It refers to a text and does not own it.
class FormatArg {
 public:
  // NOLINTBEGIN(google-explicit-constructor)
  FormatArg(std::string_view text) : m_Value(text) {}
  FormatArg(const std::string& text) : m_Value(std::string_view(text)) {}
  FormatArg(const char* text) : m_Value(std::string_view(text)) {}
  FormatArg(bool flag) : m_Value(std::string_view(flag ? "True" : "False")) {}
  template <std::integral T>
  FormatArg(T number) : m_Value(Decimal(number)) {}
  FormatArg(const Decimal& number) : m_Value(number) {}
  FormatArg(float number) : m_Value(number) {}
  FormatArg(double number) : m_Value(number) {}
  FormatArg(TimeSpan span) : m_Value(span) {}
  // NOLINTEND(google-explicit-constructor)

  std::string ToText(std::string_view format, const Culture& culture) const;

 private:
  std::variant<std::string_view, Decimal, float, double, TimeSpan> m_Value;
};

std::string FormatList(const Culture& culture, std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArg> list{FormatArg(args)...};
  return FormatList(culture, pattern, {list.begin(), list.size()});
}

/// In the current culture.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return Format(Culture::Current(), pattern, args...);
}

/// One value: ToText(gold, "N0", Culture::Invariant()), ToText(TimeSpan{75}, "mm\\:ss").
inline std::string ToText(const FormatArg& value, std::string_view format = {},
                          const Culture& culture = Culture::Current()) {
  return value.ToText(format, culture);
}

}  // namespace core
