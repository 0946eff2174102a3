// Reads the tags of rich text: <b>, <font-weight=500> (bold from 500 up), <size=50>, <size=80%>,
// <color=#RRGGBB> and <sprite=0>. Values may be quoted either way and tags may stay open; "&lt;", "&gt;" and
// "&amp;" stand for '<', '>' and '&'. Anything else, broken tags and sizes above 4096 too, is shown as it
// stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

struct CharacterStyle {
  float size = 40;
  bool bold = false;
  std::optional<Color> color;  ///< Empty for the text's own.
};

struct StyledCharacter {
  char32_t character = 0;
  CharacterStyle style;
  int sprite = -1;  ///< The index of an inline sprite, which stands in place of the character.
};

std::vector<StyledCharacter> ParseRichText(std::string_view text, const CharacterStyle& base);
/// One entry for each character, tags and all.
std::vector<StyledCharacter> ParseLiteralText(std::string_view text, const CharacterStyle& base);

/// Makes typed or received text safe to put into rich text: it then shows as it stands.
std::string EscapeRichText(std::string_view text);
/// The characters that rich text shows, without tags and inline sprites.
std::string StripRichText(std::string_view text);

}  // namespace engine
