#include "core/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/Text.h"

namespace core {
namespace {

constexpr int kDefaultPlaces = 2;
/// The most padding or places a pattern can ask for.
constexpr int kMaxWidth = 99;
/// Floating-point numbers from here on have no fixed-point form and are written with an exponent.
constexpr double kMaxFixed = 1e27;
constexpr double kMaxSpanSeconds = 1e14;

std::string Localized(std::string text, const Culture& culture) {
  std::replace(text.begin(), text.end(), '.', culture.decimalSeparator);
  return text;
}

void PadLeft(std::string& text, std::size_t size, char filler) {
  if (text.size() < size) text.insert(0, size - text.size(), filler);
}

struct NumberFormat {
  bool grouped = false;
  int places = 0;
  int wholeDigits = 1;
};

/// Empty for the general format, and for any that is unknown.
std::optional<NumberFormat> ReadNumberFormat(std::string_view format) {
  if (format.empty()) return std::nullopt;
  const bool hasCount = format.size() > 1;
  const int count = hasCount ? ParseInt(format.substr(1)).value_or(-1) : kDefaultPlaces;
  if (count < 0 || count > kMaxWidth) return std::nullopt;
  const std::string letter = ToLower(format.substr(0, 1));
  if (letter == "n") return NumberFormat{.grouped = true, .places = count};
  if (letter == "f") return NumberFormat{.places = count};
  if (letter == "d") return NumberFormat{.wholeDigits = hasCount ? count : 1};
  return std::nullopt;
}

std::string FixedText(const Decimal& number, const NumberFormat& format, const Culture& culture) {
  const Decimal rounded = number.Round(format.places);
  const std::string digits = rounded.Abs().ToString();
  const std::size_t point = std::min(digits.find('.'), digits.size());

  std::string text = digits.substr(0, point);
  PadLeft(text, format.wholeDigits, '0');
  if (format.grouped) {
    for (std::size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, 1, culture.groupSeparator);
  }
  if (format.places > 0) {
    std::string fraction = digits.substr(std::min(point + 1, digits.size()));
    fraction.resize(format.places, '0');
    text += culture.decimalSeparator + fraction;
  }
  return rounded.IsNegative() ? '-' + text : text;
}

std::string FloatingText(double number, std::string general, std::string_view format,
                         const Culture& culture) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  const auto fixed = ReadNumberFormat(format);
  if (fixed && std::abs(number) < kMaxFixed) return FixedText(Decimal(general), *fixed, culture);
  std::replace(general.begin(), general.end(), 'e', 'E');
  return number == 0 ? "0" : Localized(std::move(general), culture);
}

std::optional<std::int64_t> SpanField(char letter, std::size_t digits, std::int64_t milliseconds) {
  const std::int64_t seconds = milliseconds / 1000;
  switch (letter) {
    case 'd': return seconds / 86400;
    case 'h': return seconds / 3600 % 24;
    case 'm': return seconds / 60 % 60;
    case 's': return seconds % 60;
    case 'f': return milliseconds % 1000 / (digits == 1 ? 100 : digits == 2 ? 10 : 1);
    default: return std::nullopt;
  }
}

/// The sign is not written; the span is taken to the nearest millisecond.
std::string SpanText(TimeSpan span, std::string_view format) {
  if (format.empty()) format = R"(hh\:mm\:ss)";
  const double seconds = std::abs(span.seconds);
  const std::int64_t milliseconds = seconds < kMaxSpanSeconds ? std::llround(seconds * 1000) : 0;
  std::string text;
  while (!format.empty()) {
    const std::size_t run = std::min(format.find_first_not_of(format[0]), format.size());
    if (const auto field = SpanField(format[0], run, milliseconds)) {
      text += fmt::format("{:0{}}", *field, run);
      format.remove_prefix(run);
      continue;
    }
    if (format[0] == '\\' && format.size() > 1) format.remove_prefix(1);
    text += format[0];
    format.remove_prefix(1);
  }
  return text;
}

/// `item` is what stands between the braces.
std::optional<std::string> FillItem(std::string_view item, std::span<const FormatArg> args,
                                    const Culture& culture) {
  const auto [head, format] = SplitOnce(item, ':');
  const auto [indexText, widthText] = SplitOnce(head, ',');
  const auto index = ParseInt(indexText);
  const auto width = widthText.empty() ? 0 : ParseInt(widthText);
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= args.size()) return std::nullopt;
  if (!width || *width < -kMaxWidth || *width > kMaxWidth) return std::nullopt;

  const std::string text = args[*index].ToText(format, culture);
  const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(Utf8Length(text))), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::ToText(std::string_view format, const Culture& culture) const {
  if (const auto* number = std::get_if<Decimal>(&m_Value)) {
    const auto fixed = ReadNumberFormat(format);
    return fixed ? FixedText(*number, *fixed, culture) : Localized(number->ToString(), culture);
  }
  if (const auto* number = std::get_if<float>(&m_Value)) {
    return FloatingText(*number, fmt::format("{}", *number), format, culture);
  }
  if (const auto* number = std::get_if<double>(&m_Value)) {
    return FloatingText(*number, fmt::format("{:.15g}", *number), format, culture);
  }
  if (const auto* span = std::get_if<TimeSpan>(&m_Value)) return SpanText(*span, format);
  return std::string(std::get<std::string_view>(m_Value));
}

std::string FormatList(const Culture& culture, std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  while (!pattern.empty()) {
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      pattern.remove_prefix(1);
    } else if (pattern[0] == '{') {
      const std::size_t end = pattern.find('}');
      const auto filled =
          end == pattern.npos ? std::nullopt : FillItem(pattern.substr(1, end - 1), args, culture);
      if (filled) {
        text += *filled;
        pattern.remove_prefix(end + 1);
        continue;
      }
    }
    text += pattern[0];
    pattern.remove_prefix(1);
  }
  return text;
}

}  // namespace core
