/*
 * Checks the measures and glyph pictures of the game's font, and the messages given for broken
 * font files. Measures are fractions of the font size, while glyph boxes are in pixels from the
 * pen with y up. InkOf turns a picture back into such a box, so that the tests can compare where
 * the ink really lies with where the glyph says it is.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/assets/AssetSource.h"
#include "engine/render/Bitmap.h"
#include "engine/text/FontFace.h"
#include "tests/engine/text/TextFixture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

/// The pixels with any coverage, as a box from the pen, y up.
Rect InkOf(const Glyph& glyph) {
  // Bitmap rows run downwards while the box has y up, so row y covers box.max.y - (y + 1) to
  // box.max.y - y. With a box top of 30 and ink in rows 1 to 28, the ink reaches from 1 to 29.
  const Bitmap bitmap = glyph.picture->Pixels();
  EXPECT_EQ(bitmap.Width(), glyph.box.Width());
  EXPECT_EQ(bitmap.Height(), glyph.box.Height());
  int left = bitmap.Width(), right = -1, top = bitmap.Height(), bottom = -1;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const Pixel pixel = bitmap.At(x, y);
      if ((pixel >> 24) == 0) continue;
      // White multiplied by its alpha has the alpha's value in a colour channel as well, so the
      // lowest byte must equal the highest.
      EXPECT_EQ(pixel & 0xFF, pixel >> 24) << "premultiplied white";
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
      bottom = std::max(bottom, y);
    }
  }
  // No pixel had coverage, so left and top still hold their starting values and would give a
  // meaningless box.
  if (right < 0) return {};
  return {{glyph.box.min.x + static_cast<float>(left), glyph.box.max.y - static_cast<float>(bottom + 1)},
          {glyph.box.min.x + static_cast<float>(right + 1), glyph.box.max.y - static_cast<float>(top)}};
}

class FontFaceTest : public TextFixture {};

TEST_F(FontFaceTest, MeasuresInFontSizes) {
  const FontFace& face = Regular();
  EXPECT_GT(face.Ascent(), 0.8f);
  EXPECT_LT(face.Descent(), -0.1f);
  EXPECT_GT(face.Middle(), 0.2f);
  EXPECT_LT(face.Middle(), 0.5f);
  EXPECT_GT(face.Advance(U'W'), 2 * face.Advance(U'i'));
  EXPECT_GT(font->Face(true).Advance(U'W'), face.Advance(U'W'));
  // The loop goes over a string object because a bare literal would also yield its closing null
  // character.
  for (const char32_t c : std::u32string(U"\u00e3\u00e7\u00e9\u00f5\u00c1\u2248R$"))
    EXPECT_TRUE(face.HasGlyph(c));
  EXPECT_FALSE(face.HasGlyph(U'\U0001F600'));
  // The shaper tucks V under A, and straight sides keep their distance.
  EXPECT_LT(face.Kerning(U'A', U'V'), -0.02f);
  // Exactly zero, with no tolerance: this pair must not be moved at all.
  EXPECT_EQ(face.Kerning(U'H', U'H'), 0);
  EXPECT_EQ(face.Kerning(U'A', U'V'), face.Kerning(U'A', U'V'));
}

TEST_F(FontFaceTest, GlyphPicturesHoldTheirInkWhereTheBoxSays) {
  const FontFace& face = Regular();
  constexpr int kPixels = 40;
  constexpr int kOutline = 3;
  for (const char32_t c : std::u32string(U"AHgjf\u00e3\u2248")) {
    const Glyph& glyph = face.GetGlyph(c, kPixels);
    // InkOf dereferences the picture, so the test has to stop here if there is none.
    ASSERT_NE(glyph.picture, nullptr);
    const Rect ink = InkOf(glyph);
    // Nothing is cut off: a clear pixel rims the ink on every side.
    EXPECT_GT(ink.min.x, glyph.box.min.x);
    EXPECT_LT(ink.max.x, glyph.box.max.x);
    EXPECT_GT(ink.min.y, glyph.box.min.y);
    EXPECT_LT(ink.max.y, glyph.box.max.y);

    // An outline of 3 pixels pushes the ink out by 3 on each side; the tolerance of 1 leaves room
    // for soft edges that round to a neighbouring pixel.
    const Rect outlined = InkOf(face.GetGlyph(c, kPixels, kOutline));
    EXPECT_NEAR(outlined.min.x, ink.min.x - kOutline, 1) << static_cast<int>(c);
    EXPECT_NEAR(outlined.max.x, ink.max.x + kOutline, 1) << static_cast<int>(c);
    EXPECT_NEAR(outlined.min.y, ink.min.y - kOutline, 1) << static_cast<int>(c);
    EXPECT_NEAR(outlined.max.y, ink.max.y + kOutline, 1) << static_cast<int>(c);
  }
  // Capitals stand on the baseline, descenders hang below it and some letters reach left of the pen.
  const Rect h = InkOf(face.GetGlyph(U'H', kPixels));
  EXPECT_NEAR(h.min.y, 0, 1);
  // Capitals are expected to be about 0.62 of the ascent high, give or take 4 pixels at this size.
  EXPECT_NEAR(h.max.y, face.Ascent() * kPixels * 0.62f, kPixels * 0.1f);
  EXPECT_GE(h.min.x, 0);
  // At 40 pixels the g must reach more than 6 pixels below the baseline.
  EXPECT_LT(InkOf(face.GetGlyph(U'g', kPixels)).min.y, -0.15f * kPixels);
  EXPECT_LT(InkOf(face.GetGlyph(U'j', kPixels)).min.x, 0);

  // A space has a glyph but no picture, so callers must check for null before drawing.
  EXPECT_EQ(face.GetGlyph(U' ', kPixels).picture, nullptr);
  // Asking again for the same character and size returns the very same Glyph, while another size
  // has a picture of its own.
  EXPECT_EQ(&face.GetGlyph(U'A', kPixels), &face.GetGlyph(U'A', kPixels));
  EXPECT_NE(face.GetGlyph(U'A', kPixels).picture->Id(), face.GetGlyph(U'A', kPixels + 1).picture->Id());
}

TEST(FontTest, NamesTheFileAndTheProblemWhenBroken) {
  const tests::TempDir folder;
  const auto write = [&folder](const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // Font reads it.
    std::ofstream(folder / name) << text;
  };
  // The regular entry names a file that exists but is no font; the message must still be about the
  // missing "bold" key.
  write("NoBold.font", R"({"regular": "NoBold.font"})");
  write("NotAFont.font", R"({"regular": "NotAFont.font", "bold": "NotAFont.font"})");
  write("Broken.font", R"({"regular": )");
  // The description is valid here, but the folder lacks the fonts it names, so the message must
  // name the font file.
  write("Away.font", R"({"regular": "Mplus2-Medium.otf", "bold": "Mplus2-ExtraBold.otf"})");
  const AssetSource source(folder.Path());
  const auto problem = [&source](const std::string& path) {
    try {
      Font font(source, path);
    } catch (const AssetError& error) {
      return std::string(error.what());
    }
    // Returned when a broken font loads after all, so that the failed match prints something
    // readable.
    return std::string("no error");
  };
  using ::testing::AllOf;
  using ::testing::HasSubstr;
  EXPECT_THAT(problem("Missing.font"), HasSubstr("Missing.font"));
  EXPECT_THAT(problem("NoBold.font"), AllOf(HasSubstr("NoBold.font"), HasSubstr("\"bold\"")));
  EXPECT_THAT(problem("NotAFont.font"), AllOf(HasSubstr("NotAFont.font"), HasSubstr("not a font")));
  EXPECT_THAT(problem("Broken.font"), AllOf(HasSubstr("Broken.font"), HasSubstr("line 1")));
  EXPECT_THAT(problem("Away.font"), HasSubstr("Mplus2-Medium.otf"));
}

}  // namespace
}  // namespace engine
