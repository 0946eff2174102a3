/*
 * Reads tagged text from left to right into one styled entry for each character or inline sprite.
 * At each '<' the parser offers the run up to the next '>' to a stack of styles, which either
 * takes it as a tag and changes the style of what follows, or refuses it, and then the bracket is
 * read as a plain character. Escapes are decoded in the same pass, so a decoded '<' never starts a
 * tag. Stripping goes through the same parser and so agrees with it on what a tag is.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <cmath>

#include "core/Text.h"

namespace engine {
namespace {

/// Stands where an inline sprite is.
constexpr char32_t kObjectReplacement = 0xFFFC;
/// Longer runs between '<' and '>' are never a tag.
constexpr std::size_t kLongestTag = 64;
/// Larger sizes are no tags: a line of them would not fit in a float's range once laid out.
constexpr float kLargestSize = 4096;
/// Text escaped by EscapeRichText, and its escapes.
constexpr std::pair<std::string_view, char> kEscapes[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};

// The whole text must be a number: "12x" answers nothing, and so do "inf" and "nan", which
// from_chars itself would take.
std::optional<float> ParseNumber(std::string_view text) {
  float number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

/// The styles that open tags have pushed; each kind closes on its own.
class StyleStack {
 public:
  explicit StyleStack(const CharacterStyle& base) : m_Base(base) {}

  // The innermost open tag of each kind wins; a kind with none open falls back to the base style.
  CharacterStyle Current() const {
    CharacterStyle style = m_Base;
    if (!m_Sizes.empty()) style.size = m_Sizes.back();
    if (!m_Bold.empty()) style.bold = m_Bold.back();
    if (!m_Colors.empty()) style.color = m_Colors.back();
    return style;
  }

  /// Applies the text between '<' and '>', if it is a tag. Answers a sprite's index through `sprite`.
  bool Apply(std::string_view tag, int& sprite) {
    const bool closing = !tag.empty() && tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    // "a < b" is no tag: the name follows the bracket at once.
    if (tag.empty() || tag.front() == ' ') return false;
    const auto [rawName, rawValue] = core::SplitOnce(tag, '=');
    const std::string name = core::ToLower(core::Trim(rawName));
    // Asked of the tag itself, since an empty value alone would not tell "b" from "b=".
    const bool hasValue = tag.find('=') != std::string_view::npos;
    if (closing) return !hasValue && Close(name);
    std::string_view value = core::Trim(rawValue);
    // The length test keeps a lone quote from counting as both ends of a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }

    if (name == "b" && !hasValue) {
      m_Bold.push_back(true);
      return true;
    }
    if (!hasValue || value.empty()) return false;
    if (name == "font-weight") {
      const auto weight = core::ParseInt(value);
      if (!weight) return false;
      // A light weight is pushed too, so that 400 inside a bold run turns bold off until its own
      // closing tag.
      m_Bold.push_back(*weight >= 500);
      return true;
    }
    if (name == "size") {
      const bool relative = value.back() == '%';
      if (relative) value.remove_suffix(1);
      if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
      const auto number = ParseNumber(value);
      if (!number || *number < 0) return false;
      // Percentages count from the base size, not from the enclosing tag: with a base of 40, 80%
      // is 32 even inside a size of 100.
      const float size = relative ? m_Base.size * (*number / 100) : *number;
      if (!(size <= kLargestSize)) return false;
      m_Sizes.push_back(size);
      return true;
    }
    if (name == "color") {
      const auto color = Color::Parse(value);
      if (!color) return false;
      m_Colors.push_back(*color);
      return true;
    }
    if (name == "sprite") {
      const auto index = core::ParseInt(value);
      if (!index || *index < 0) return false;
      // Nothing is pushed, so a sprite has no closing tag; "/sprite" in brackets is shown as text.
      sprite = *index;
      return true;
    }
    return false;
  }

 private:
  // "b" and "font-weight" share a stack, so either closes the other. A closing tag with nothing
  // open still counts as a tag and vanishes from the text.
  bool Close(const std::string& name) {
    const auto pop = [](auto& stack) {
      if (!stack.empty()) stack.pop_back();
      return true;
    };
    if (name == "b" || name == "font-weight") return pop(m_Bold);
    if (name == "size") return pop(m_Sizes);
    if (name == "color") return pop(m_Colors);
    return false;
  }

  CharacterStyle m_Base;
  std::vector<float> m_Sizes;
  std::vector<bool> m_Bold;
  std::vector<Color> m_Colors;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const CharacterStyle& base) {
  std::vector<StyledCharacter> characters;
  characters.reserve(text.size());
  StyleStack styles(base);
  std::size_t offset = 0;
  while (offset < text.size()) {
    if (text[offset] == '<') {
      // A second '<' before the '>' rules the run out, so that a stray bracket is shown and the
      // tag behind it still gets its own try.
      const std::size_t end = text.find('>', offset + 1);
      int sprite = -1;
      if (end != std::string_view::npos && end - offset <= kLongestTag &&
          text.substr(offset + 1, end - offset - 1).find('<') == std::string_view::npos &&
          styles.Apply(text.substr(offset + 1, end - offset - 1), sprite)) {
        if (sprite >= 0) characters.push_back({kObjectReplacement, styles.Current(), sprite});
        offset = end + 1;
        continue;
      }
    }
    if (text[offset] == '&') {
      bool escaped = false;
      for (const auto& [escape, character] : kEscapes) {
        if (text.substr(offset, escape.size()) != escape) continue;
        characters.push_back({static_cast<char32_t>(character), styles.Current()});
        // Stepping past the whole escape means it is decoded once: "&amp;lt;" shows "&lt;".
        offset += escape.size();
        escaped = true;
        break;
      }
      if (escaped) continue;
    }
    characters.push_back({core::NextCodePoint(text, offset), styles.Current()});
  }
  return characters;
}

std::vector<StyledCharacter> ParseLiteralText(std::string_view text, const CharacterStyle& base) {
  std::vector<StyledCharacter> characters;
  characters.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();)
    characters.push_back({core::NextCodePoint(text, offset), base});
  return characters;
}

// '&' must be escaped as well, or a typed "&lt;" would show as '<'. A '>' may stay, as it ends a
// tag only after a '<'.
std::string EscapeRichText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == '<') {
      escaped += "&lt;";
    } else if (c == '&') {
      escaped += "&amp;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string StripRichText(std::string_view text) {
  std::u32string shown;
  for (const StyledCharacter& character : ParseRichText(text, {})) {
    if (character.sprite < 0) shown += character.character;
  }
  return core::EncodeUtf8(shown);
}

}  // namespace engine
