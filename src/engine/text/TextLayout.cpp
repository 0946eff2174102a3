/*
 * Measures the characters once at scale 1, breaks them into lines, shrinks the whole if it does
 * not fit, and gives each character a box and a baseline. Lines are always broken at scale 1: to
 * try a smaller scale the box is widened instead, so the measures stay valid, and the scale is
 * multiplied in when extents meet the box and when characters are placed. Lines follow each other
 * without gaps, so the placed characters keep the order and count of the input. y points up, and
 * lines are placed from the top down.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/assets/Font.h"
#include "engine/text/FontFace.h"

namespace engine {
namespace {

/// Widths and heights this close still fit, against rounding.
constexpr float kSlack = 0.01f;
/// Steps of the search for the largest scale that fits; the last one is finer than a thousandth.
constexpr int kShrinkSteps = 10;
constexpr int kSpacesInTab = 4;

// A line may break after these. 0x200B, the zero-width space, is here and in IsInvisible: it
// offers a break but takes no room.
bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x200B;
}
/// Takes no room and shows nothing.
bool IsInvisible(char32_t c) {
  // The range below 0x20 holds the tab too, so Measure has to test for a tab before it asks this.
  return c < 0x20 || c == 0x7F || c == 0x200B || c == 0x200C || c == 0x200D || c == 0xFEFF;
}

/// The measures of the characters at scale 1.
struct Measures {
  std::vector<float> advances;
  std::vector<float> kernings;  ///< With the next character, when both are set alike.
};

// Both lists get the length of the text, with 0 where nothing applies. A kerning is stored at the
// left character of its pair, once the right one is reached.
Measures Measure(const std::vector<StyledCharacter>& characters, const Font& font) {
  Measures measures;
  measures.advances.resize(characters.size());
  measures.kernings.resize(characters.size());
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const StyledCharacter& c = characters[i];
    const FontFace& face = font.Face(c.style.bold);
    const float size = c.style.size;
    if (c.sprite >= 0) {
      measures.advances[i] = size;
    } else if (c.character == U'\t') {
      measures.advances[i] = face.Advance(U' ') * size * kSpacesInTab;
    } else if (!IsInvisible(c.character)) {
      measures.advances[i] = face.Advance(c.character) * size;
    }
    if (i == 0) continue;
    const StyledCharacter& previous = characters[i - 1];
    if (previous.sprite < 0 && c.sprite < 0 && previous.style.bold == c.style.bold &&
        previous.style.size == size && !IsInvisible(previous.character) && !IsInvisible(c.character)) {
      measures.kernings[i - 1] = face.Kerning(previous.character, c.character) * size;
    }
  }
  return measures;
}

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;  ///< One past its last character, its line break included.
  float width = 0;      ///< Without the spaces that end it.
  float height = 0;
  float largest = 0;  ///< The largest size on it.
};

/// Breaks the characters into lines at scale 1 for a box `width` wide, or at line breaks only.
std::vector<Line> BreakLines(const std::vector<StyledCharacter>& characters, const Measures& measures,
                             float emptySize, std::optional<float> width) {
  std::vector<Line> lines;
  const auto finish = [&](std::size_t begin, std::size_t end) {
    Line line{begin, end};
    float x = 0;
    for (std::size_t i = begin; i < end; ++i) {
      line.largest = std::max(line.largest, characters[i].style.size);
      if (characters[i].character == U'\n') continue;
      x += measures.advances[i];
      // Spaces count only once something follows them: advances of 10, 10 and a last space of 5
      // give a width of 20.
      if (!IsSpace(characters[i].character)) line.width = x;
      if (i + 1 < end) x += measures.kernings[i];
    }
    // A line without any size, as the empty one after a final line break, takes that of the
    // character before it.
    if (line.largest == 0) line.largest = begin > 0 ? characters[begin - 1].style.size : emptySize;
    line.height = line.largest * TextLayout::kLineHeight;
    lines.push_back(line);
  };

  std::size_t begin = 0;
  std::size_t lastSpace = std::string::npos;  ///< The last place on this line where it may break.
  float x = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char32_t c = characters[i].character;
    if (c == U'\n') {
      finish(begin, i + 1);
      begin = i + 1;
      lastSpace = std::string::npos;
      x = 0;
      continue;
    }
    const float advance = measures.advances[i];
    if (IsSpace(c)) {
      // A space never causes a break itself, even past the edge; it hangs over, and the line's
      // width leaves it out.
      lastSpace = i;
    } else if (width && i > begin && x + advance > *width + kSlack) {
      // With a width of 25, letters of 10 and a space of 5, "ab cd" overflows at c and breaks
      // after the space, at index 3. Without a space the break comes before this character. As `i
      // > begin` holds, each line keeps at least one character, however narrow the box.
      const std::size_t breakAt = lastSpace != std::string::npos ? lastSpace + 1 : i;
      finish(begin, breakAt);
      begin = breakAt;
      lastSpace = std::string::npos;
      x = 0;
      // The start of the word moves to the new line, so its width is added up again.
      for (std::size_t j = begin; j < i; ++j) x += measures.advances[j] + measures.kernings[j];
    }
    x += advance + (i + 1 < characters.size() ? measures.kernings[i] : 0);
  }
  // A text that ends with a line break has an empty line after it, where typing would go on.
  if (begin < characters.size() || characters.empty() || characters.back().character == U'\n') {
    // An empty text gets a line too, so there is always a last one to take `end` from.
    finish(begin, characters.size());
  }
  return lines;
}

struct Extent {
  float width = 0;
  float height = 0;
  /// The height less the space above the first line and below the last, which a box need not hold.
  float inkHeight = 0;
};

Extent ExtentOf(const std::vector<Line>& lines, float lineSpacing) {
  Extent extent;
  for (const Line& line : lines) extent.width = std::max(extent.width, line.width);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Spacing applies between lines only. Two lines of size 40 are 50 high each; with a spacing of
    // 1.5 the height is 75 + 50 = 125, and the ink height 115.
    extent.height += i + 1 < lines.size() ? lines[i].height * lineSpacing : lines[i].height;
  }
  if (!lines.empty()) extent.inkHeight = extent.height - (lines.back().height - lines.back().largest);
  return extent;
}

bool Fits(const Extent& extent, float scale, const Rect& box) {
  return extent.width * scale <= box.Width() + kSlack && extent.inkHeight * scale <= box.Height() + kSlack;
}

}  // namespace

TextLayout LayOutText(const std::vector<StyledCharacter>& characters, const Font& font, const Rect& box,
                      const TextOptions& options, float emptySize) {
  const Measures measures = Measure(characters, font);
  const auto breakAt = [&](float scale) {
    return BreakLines(characters, measures, emptySize,
                      options.wrap ? std::optional<float>(box.Width() / scale) : std::nullopt);
  };

  float scale = 1;
  std::vector<Line> lines = breakAt(scale);
  Extent extent = ExtentOf(lines, options.lineSpacing);
  bool overflows = !characters.empty() && !Fits(extent, scale, box);
  // At least 0.01, so that the box width is never divided by zero, and at most 1, so that text is
  // never enlarged.
  const float minScale = std::clamp(options.minScale, 0.01f, 1.f);
  if (overflows && minScale < 1) {
    // The largest scale that fits; the search ends on one that does, or on the smallest.
    float fitting = minScale;
    float tooLarge = 1;
    std::vector<Line> smallest = breakAt(minScale);
    const Extent smallestExtent = ExtentOf(smallest, options.lineSpacing);
    if (Fits(smallestExtent, minScale, box)) {
      for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        if (Fits(ExtentOf(breakAt(middle), options.lineSpacing), middle, box)) {
          // Moved only to scales that were tried and fit, so the result fits even if the breaks
          // change from step to step.
          fitting = middle;
        } else {
          tooLarge = middle;
        }
      }
      overflows = false;
      lines = fitting == minScale ? std::move(smallest) : breakAt(fitting);
      extent = fitting == minScale ? smallestExtent : ExtentOf(lines, options.lineSpacing);
    } else {
      // Not even the smallest scale fits: it is used all the same, and `overflows` stays set.
      lines = std::move(smallest);
      extent = smallestExtent;
    }
    scale = fitting;
  }

  TextLayout layout;
  layout.scale = scale;
  layout.overflows = overflows;
  layout.lineCount = characters.empty() ? 0 : static_cast<int>(lines.size());
  layout.size = characters.empty() ? Vec2{} : Vec2{extent.width, extent.height} * scale;
  layout.characters.reserve(characters.size());

  // The full height counts here, not the ink height: a line of size 40 fits a box 40 high, yet is
  // 50 high itself and stands out by 5 at each end when centred.
  const float height = extent.height * scale;
  float top = 0;
  switch (options.verticalAlign) {
    case TextVerticalAlign::Top: top = box.max.y; break;
    case TextVerticalAlign::Middle: top = box.Centre().y + height / 2; break;
    case TextVerticalAlign::Bottom: top = box.min.y + height; break;
  }
  const auto lineStart = [&](float width) {
    switch (options.align) {
      case TextAlign::Left: return box.min.x;
      case TextAlign::Centre: return box.Centre().x - width / 2;
      case TextAlign::Right: return box.max.x - width;
    }
    return box.min.x;
  };

  // The regular face serves bold text too, so that both share one baseline.
  const float middle = font.Face(false).Middle();
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const Line& line = lines[index];
    const float lineHeight = line.height * scale;
    // Puts the face's middle on the middle of the line: at size 40, with a line of 50 and a Middle
    // of 0.35, the baseline is 25 + 14 = 39 below the top.
    const float baseline = top - lineHeight / 2 - middle * line.largest * scale;
    float x = lineStart(line.width * scale);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      PlacedCharacter placed;
      static_cast<StyledCharacter&>(placed) = characters[i];
      placed.style.size *= scale;
      const bool breaks = characters[i].character == U'\n';
      const float width =
          breaks ? 0 : (measures.advances[i] + (i + 1 < line.end ? measures.kernings[i] : 0)) * scale;
      placed.box = {{x, top - lineHeight}, {x + width, top}};
      placed.baseline = baseline;
      placed.line = static_cast<int>(index);
      layout.characters.push_back(placed);
      x += width;
    }
    const bool last = index + 1 == lines.size();
    // x is now past the spaces that end the line, though the alignment ignored them.
    if (last) layout.end = {{x, top - lineHeight}, {x, top}};
    top -= lineHeight * options.lineSpacing;
  }
  return layout;
}

}  // namespace engine
