/*
 * Replaces each "${...}" from left to right. ValueOf first looks up the whole inside as a
 * parameter and otherwise evaluates it with Expression, a recursive descent parser that calculates
 * as it reads: Sum calls Product, Product calls Factor, and Factor returns to Sum through
 * brackets. The steps share one position, m_Rest, which shrinks from the front. Failures leave as
 * std::invalid_argument.
 */
#include "engine/layout/Substitution.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/core.h>

namespace engine {
namespace {

/// Bounds the recursion that brackets can cause.
constexpr std::size_t kLongestExpression = 200;

class Expression {
 public:
  Expression(std::string_view text, const Parameters& parameters)
      : m_Text(text), m_Rest(text), m_Parameters(parameters) {}

  double Evaluate() {
    if (m_Text.size() > kLongestExpression) Fail("it is too long");
    const double value = Sum();
    SkipSpaces();
    // Sum stops at the first thing it can't use: for "2 3" it answers 2 and leaves "3", which is
    // caught here.
    if (!m_Rest.empty()) Fail("it goes on after its end");
    // Catches an infinity or NaN left by a division or remainder by zero, such as 1/0.
    if (!std::isfinite(value)) Fail("its result is not a number");
    return value;
  }

 private:
  // Works from left to right, so 10-4-3 is 3.
  double Sum() {
    double value = Product();
    while (true) {
      if (Accept('+')) {
        value += Product();
      } else if (Accept('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    double value = Factor();
    while (true) {
      if (Accept('*')) {
        value *= Factor();
      } else if (Accept('/')) {
        value /= Factor();
      } else if (Accept('%')) {
        // The result takes the sign of the left side: -7 % 3 is -1.
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  double Factor() {
    if (Accept('-')) return -Factor();
    if (Accept('(')) return Bracketed();

    const std::string_view word = Word();
    // A word before a bracket is a function, even if a parameter has the same name.
    if (Accept('(')) return Call(word, Bracketed());
    const auto parameter = m_Parameters.find(word);
    // A parameter must hold a plain number here; text such as "1+2" is not worked out again.
    const std::string_view digits = parameter == m_Parameters.end() ? word : parameter->second;
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
      Fail(fmt::format("'{0}' is neither a number nor a parameter that holds one", word));
    }
    return value;
  }

  double Bracketed() {
    const double value = Sum();
    if (!Accept(')')) Fail("a bracket is not closed");
    return value;
  }

  double Call(std::string_view function, double argument) const {
    constexpr double kDegree = std::numbers::pi / 180;
    if (function == "sin") return std::sin(argument * kDegree);
    if (function == "cos") return std::cos(argument * kDegree);
    if (function == "floor") return std::floor(argument);
    Fail(fmt::format("'{0}' is not a function", function));
  }

  std::string_view Word() {
    // Numbers and names are read alike. A sign ends the word, so "1e-3" is split and fails. The
    // unsigned char matters because isalnum is undefined for negative values.
    const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
    std::size_t length = 0;
    while (length < m_Rest.size() && inWord(m_Rest[length])) ++length;
    const std::string_view word = m_Rest.substr(0, length);
    m_Rest.remove_prefix(length);
    return word;
  }

  bool Accept(char symbol) {
    SkipSpaces();
    if (!m_Rest.starts_with(symbol)) return false;
    m_Rest.remove_prefix(1);
    return true;
  }

  void SkipSpaces() {
    while (m_Rest.starts_with(' ')) m_Rest.remove_prefix(1);
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    throw std::invalid_argument(fmt::format("cannot work out '{0}': {1}", m_Text, reason));
  }

  std::string_view m_Text;
  std::string_view m_Rest;
  const Parameters& m_Parameters;
};

std::string ValueOf(std::string_view expression, const Parameters& parameters) {
  // An exact name passes its text on unchanged, so parameters may hold words and not just numbers.
  if (const auto found = parameters.find(expression); found != parameters.end()) return found->second;
  // Four decimals hide binary residue: 0.1+0.2 becomes "0.3". A whole result such as 3 prints
  // without a decimal point, so it can be read as an int.
  constexpr double kPlaces = 1e4;
  // Adding 0 turns a rounded "-0" into "0".
  return fmt::format("{0:.12g}",
                     std::round(Expression(expression, parameters).Evaluate() * kPlaces) / kPlaces + 0.0);
}

}  // namespace

std::string Substitute(std::string_view text, const Parameters& parameters) {
  std::string result;
  for (std::size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw std::invalid_argument("a '${' is not closed");
    result += text.substr(0, open);
    // In "a${n}b" open is 1 and close is 4, which leaves "n". The inserted value is not searched
    // again.
    result += ValueOf(text.substr(open + 2, close - open - 2), parameters);
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace engine
