// Breaks styled characters into lines and places them in a box. It needs the font's measures only, no pixels.
#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/text/RichText.h"

namespace engine {

class Font;

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextOptions {
  TextAlign align = TextAlign::Centre;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;
  float lineSpacing = 1;  ///< Times the natural line height.
  float minScale = 1;     ///< How far the text may shrink in order to fit.
};

struct PlacedCharacter : StyledCharacter {
  Rect box;  ///< As wide as the character's advance and as high as its line.
  float baseline = 0;
  int line = 0;
};

struct TextLayout {
  /// The natural line height, in font sizes.
  static constexpr float kLineHeight = 1.25f;

  /// Every character in order, spaces and line breaks too, with its size after shrinking.
  std::vector<PlacedCharacter> characters;
  Rect end;  ///< Where a next character would begin: no width, and as high as its line.
  Vec2 size{};
  int lineCount = 0;
  float scale = 1;
  bool overflows = false;
};

/// Lines break at line breaks and, when wrapping, after spaces, or inside a word that is wider than the box.
/// A text that does not fit shrinks as a whole to the largest scale that fits, but not below `minScale`; a
/// single line fits a box one font size high. `emptySize` is the font size that gives an empty text its line.
TextLayout LayOutText(const std::vector<StyledCharacter>& characters, const Font& font, const Rect& box,
                      const TextOptions& options, float emptySize);

}  // namespace engine
