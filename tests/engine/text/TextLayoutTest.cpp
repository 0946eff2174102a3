#include <gmock/gmock.h>

#include "core/Text.h"
#include "engine/text/TextLayout.h"
#include "tests/engine/text/TextFixture.h"

namespace engine {
namespace {

constexpr float kSize = 40;

class TextLayoutTest : public TextFixture {
 protected:
  static TextLayout LayOut(std::string_view text, const Rect& box, const TextOptions& options = {}) {
    return LayOutText(ParseRichText(text, {.size = kSize}), *font, box, options, kSize);
  }

  /// The characters of each line, as text.
  static std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::u32string> lines(static_cast<std::size_t>(layout.lineCount));
    for (const PlacedCharacter& c : layout.characters)
      lines.at(static_cast<std::size_t>(c.line)) += c.character;
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const std::u32string& line : lines) texts.push_back(core::EncodeUtf8(line));
    return texts;
  }

  /// The right edge of the last character of a line that is not a space.
  static float RightEdge(const TextLayout& layout, int line) {
    float right = -1e9f;
    for (const PlacedCharacter& c : layout.characters) {
      if (c.line == line && c.character != U' ' && c.character != U'\n') right = std::max(right, c.box.max.x);
    }
    return right;
  }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndAligns) {
  const Rect box{{-200, -150}, {200, 150}};
  const char* text = "Tap two tiles of the same kind to join them";
  for (const TextAlign align : {TextAlign::Left, TextAlign::Centre, TextAlign::Right}) {
    const TextLayout layout = LayOut(text, box, {.align = align, .verticalAlign = TextVerticalAlign::Top});
    EXPECT_FALSE(layout.overflows);
    EXPECT_EQ(layout.scale, 1);
    ASSERT_GE(layout.lineCount, 3);
    const std::vector<std::string> lines = Lines(layout);
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_NE(line.front(), ' ') << line;  // a line breaks after its spaces, never inside a word
      joined += line;
    }
    EXPECT_EQ(joined, text);
    EXPECT_LE(layout.size.x, box.Width());
    EXPECT_NEAR(layout.size.y, layout.lineCount * kSize * TextLayout::kLineHeight, 0.01f);
    EXPECT_FLOAT_EQ(layout.characters.front().box.max.y, box.max.y);
    for (int line = 0; line < layout.lineCount; ++line) {
      float left = 1e9f;
      for (const PlacedCharacter& c : layout.characters) {
        if (c.line == line) left = std::min(left, c.box.min.x);
      }
      const float right = RightEdge(layout, line);
      EXPECT_LE(right - left, box.Width() + 0.01f);
      // How far the line is from where its alignment puts it; the box is centred on 0.
      const float off = align == TextAlign::Left    ? left - box.min.x
                        : align == TextAlign::Right ? right - box.max.x
                                                    : left + right;
      EXPECT_NEAR(off, 0, 0.01f) << lines[static_cast<std::size_t>(line)];
    }
  }

  // Without wrapping only line breaks break, and a word wider than the box is broken where it must be.
  const TextLayout unwrapped = LayOut("one two\nthree", box, {.wrap = false});
  EXPECT_THAT(Lines(unwrapped), ::testing::ElementsAre("one two\n", "three"));
  const TextLayout split = LayOut("Supercalifragilistic", {{0, 0}, {150, 400}}, {.minScale = 1});
  EXPECT_GE(split.lineCount, 3);
  EXPECT_FALSE(split.overflows);
}

TEST_F(TextLayoutTest, PlacesLinesAndCharactersInTheBox) {
  const Rect box{{0, 0}, {600, 300}};
  // Lines are centred as a block; a larger size makes its line taller.
  const TextLayout layout = LayOut("small\n<size=80>LARGE</size>", box);
  ASSERT_EQ(layout.lineCount, 2);
  EXPECT_NEAR(layout.size.y, (kSize + 80) * TextLayout::kLineHeight, 0.01f);
  EXPECT_NEAR(layout.characters.front().box.max.y, box.Centre().y + layout.size.y / 2, 0.01f);
  const PlacedCharacter& large = layout.characters.back();
  EXPECT_FLOAT_EQ(large.box.Height(), 80 * TextLayout::kLineHeight);
  EXPECT_NEAR(large.box.min.y, box.Centre().y - layout.size.y / 2, 0.01f);
  EXPECT_GT(large.baseline, large.box.min.y);
  EXPECT_LT(large.baseline, large.box.Centre().y);

  // Characters follow each other without gaps, kerned as the face says.
  const TextLayout pair = LayOut("AV", box, {.align = TextAlign::Left});
  EXPECT_FLOAT_EQ(pair.characters[0].box.max.x, pair.characters[1].box.min.x);
  EXPECT_NEAR(pair.size.x,
              (Regular().Advance(U'A') + Regular().Advance(U'V') + Regular().Kerning(U'A', U'V')) * kSize,
              0.01f);

  // Line spacing spreads the lines; an empty text still has a caret line.
  const TextLayout spaced = LayOut("a\nb", box, {.lineSpacing = 1.5f});
  EXPECT_NEAR(spaced.characters[0].baseline - spaced.characters[2].baseline,
              1.5f * kSize * TextLayout::kLineHeight, 0.01f);
  const TextLayout empty = LayOut("", box, {.align = TextAlign::Right});
  EXPECT_EQ(empty.lineCount, 0);
  EXPECT_EQ(empty.size, Vec2(0));
  EXPECT_FLOAT_EQ(empty.end.min.x, box.max.x);
  EXPECT_FLOAT_EQ(empty.end.Height(), kSize * TextLayout::kLineHeight);
  const TextLayout newLine = LayOut("ab\n", box, {.align = TextAlign::Left});
  EXPECT_EQ(newLine.lineCount, 2);
  EXPECT_FLOAT_EQ(newLine.end.min.x, box.min.x);
  EXPECT_LT(newLine.end.max.y, newLine.characters.front().box.min.y + 0.01f);
}

TEST_F(TextLayoutTest, ShrinksToTheLargestSizeThatFits) {
  // A single line fits a box one font size high.
  const TextLayout single = LayOut("Play", {{0, 0}, {400, kSize}}, {.minScale = 1});
  EXPECT_FALSE(single.overflows);
  EXPECT_TRUE(LayOut("Play", {{0, 0}, {400, kSize - 1}}, {.minScale = 1}).overflows);

  const std::string label = "Assistir ao v\u00eddeo para ganhar";
  const float natural = LayOut(label, {{0, 0}, {4000, 100}}, {.wrap = false}).size.x;
  const Rect narrow{{0, 0}, {natural * 0.75f, 100}};
  const TextLayout shrunk = LayOut(label, narrow, {.wrap = false, .minScale = 0.6f});
  EXPECT_FALSE(shrunk.overflows);
  EXPECT_NEAR(shrunk.scale, 0.75f, 0.01f);
  EXPECT_LE(shrunk.size.x, narrow.Width());
  EXPECT_GT(shrunk.size.x, narrow.Width() * 0.99f);
  EXPECT_FLOAT_EQ(shrunk.characters.front().style.size, kSize * shrunk.scale);

  const TextLayout tooLong =
      LayOut(label, {{0, 0}, {natural * 0.5f, 100}}, {.wrap = false, .minScale = 0.6f});
  EXPECT_TRUE(tooLong.overflows);
  EXPECT_FLOAT_EQ(tooLong.scale, 0.6f);
  EXPECT_TRUE(LayOut(label, narrow, {.wrap = false}).overflows);  // options shrink nothing by default

  // Wrapped text shrinks until its lines fit the height.
  const Rect box{{0, 0}, {300, 2 * kSize * TextLayout::kLineHeight}};
  const TextLayout wrapped = LayOut("Gire a roleta todos os dias para ganhar ouro", box, {.minScale = 0.5f});
  EXPECT_FALSE(wrapped.overflows);
  EXPECT_LT(wrapped.scale, 1);
  EXPECT_LE(wrapped.size.y - (TextLayout::kLineHeight - 1) * kSize * wrapped.scale, box.Height() + 0.01f);
}

}  // namespace
}  // namespace engine
