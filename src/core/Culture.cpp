/*
 * Keeps three constant cultures and a pointer to the current one. Parsing first rewrites the text
 * from the culture's separators to plain notation with a '.', then leaves the number itself to the
 * common parsers.
 */
#include "core/Culture.h"

#include <atomic>
#include <string>

#include "core/Text.h"

namespace core {
namespace {

constexpr Culture kInvariant{"", '.', ','};
constexpr Culture kEnglish{"en-US", '.', ','};
constexpr Culture kBrazilian{"pt-BR", ',', '.'};

// SetCurrent stores an address, not a copy, so the culture passed must live as long as it is
// current. Being atomic, it can be read on one thread while another sets it.
std::atomic<const Culture*> currentCulture = &kEnglish;

/// Drops the group separators of the whole part; one in the fraction makes the text unreadable.
std::string ToPlainNotation(std::string_view text, const Culture& culture) {
  // In Brazilian notation "1.234,5" becomes "1234.5", while "1,5.0" gives an empty text, which
  // Decimal::Parse refuses. The size of the groups is not checked: "1.2.3" reads as 123.
  std::string plain;
  bool inFraction = false;
  for (const char c : Trim(text)) {
    if (c == culture.groupSeparator) {
      if (inFraction) return {};
      continue;
    }
    inFraction = inFraction || c == culture.decimalSeparator;
    plain += c == culture.decimalSeparator ? '.' : c;
  }
  return plain;
}

}  // namespace

const Culture& Culture::Invariant() {
  return kInvariant;
}

const Culture& Culture::English() {
  return kEnglish;
}

const Culture& Culture::Brazilian() {
  return kBrazilian;
}

const Culture& Culture::ForLocale(std::string_view locale) {
  // Only the beginning counts, in either case, so "PT" and "pt_PT" are Brazilian too.
  return ToLower(locale).starts_with("pt") ? kBrazilian : kEnglish;
}

const Culture& Culture::Current() {
  return *currentCulture;
}

void Culture::SetCurrent(const Culture& culture) {
  currentCulture = &culture;
}

std::optional<Decimal> Culture::ParseDecimal(std::string_view text) const {
  return Decimal::Parse(ToPlainNotation(text, *this));
}

std::optional<double> Culture::ParseDouble(std::string_view text) const {
  return core::ParseDouble(ToPlainNotation(text, *this));
}

}  // namespace core
