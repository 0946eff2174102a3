// Pictures decoded beside the game's thread: a drawing that meets a decoding under way waits for it, the
// atlas's helpers share out a frame's pictures, frame after frame, without racing the caller, and a face's
// glyphs are drawn side by side.
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Bitmap.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontFace.h"
#include "tests/engine/support/PngFile.h"

namespace engine {
namespace {

constexpr std::uint32_t kBlue = 0xFF0000FF;

TEST(PictureThreadTest, ADrawingTakesThePixelsOfADecodingUnderWayOrDecodesItself) {
  const std::string png = tests::MakePng(tests::FramedPixels(300, 200, 1, kBlue, kBlue));
  for (int round = 0; round < 20; ++round) {
    constexpr int kSprites = 4;
    std::vector<std::unique_ptr<Sprite>> sprites;
    sprites.reserve(kSprites);
    for (int i = 0; i < kSprites; ++i) sprites.push_back(std::make_unique<Sprite>("Test/blue.png", png));
    std::thread worker([&] {
      for (const auto& sprite : sprites) sprite->DecodeAhead();
    });
    std::thread forgetter([&] { sprites[3]->ForgetDecodedAhead(); });
    for (const auto& sprite : sprites) {
      const Bitmap pixels = sprite->Pixels();
      ASSERT_EQ(pixels.Width(), 300);
      EXPECT_EQ(pixels.At(150, 100), kBlue);
    }
    worker.join();
    forgetter.join();
    // A decoding that finished after the drawing waits for the next one; none is lost or half made.
    for (const auto& sprite : sprites) EXPECT_EQ(sprite->Pixels().At(299, 199), kBlue);
  }
}

class Painted final : public Picture {
 public:
  explicit Painted(int side) : m_Side(side) {}
  Bitmap Pixels() const override { return Bitmap(m_Side, m_Side, kBlue); }

 private:
  int m_Side;
};

TEST(PictureThreadTest, TheAtlasHelpersPlaceFrameAfterFrame) {
  TextureCache cache;
  cache.UseHelpers(true);
  std::vector<std::unique_ptr<Painted>> pictures;
  for (int frame = 0; frame < 50; ++frame) {
    std::vector<TextureCache::Wanted> wanted;
    for (int i = 0; i < 1 + frame % 7; ++i) {
      pictures.push_back(std::make_unique<Painted>(8 + 3 * i));
      wanted.push_back({pictures.back().get(), i % 2 == 1});
    }
    cache.PlaceAll(wanted);
    for (const TextureCache::Wanted& picture : wanted) {
      const TextureCache::Place& place = cache.PlaceOf(*picture.picture, picture.grey);
      EXPECT_NE(cache.Page(place.page).At(place.rect.x, place.rect.y), 0u);
    }
  }
}

// Each thread draws on a font that the face lends it; the glyphs of both faces of the game's font, at several
// sizes and with and without outlines, come out as each does drawn alone.
TEST(PictureThreadTest, AFacesGlyphsAreDrawnSideBySideAsEachAlone) {
  const AssetSource source(AssetSource::DefaultFolder());
  const Font font(source, std::string(Assets::kDefaultFont));
  std::vector<TextureCache::Wanted> wanted;
  std::vector<Bitmap> alone;
  for (const bool bold : {false, true}) {
    for (char32_t character = U'A'; character <= U'z'; ++character) {
      const Glyph& glyph = font.Face(bold).GetGlyph(character, 24 + static_cast<int>(character % 4) * 9,
                                                    character % 3 == 0 ? 4 : 0);
      if (!glyph.picture) continue;
      wanted.push_back({glyph.picture, false});
      alone.push_back(glyph.picture->Pixels());
    }
  }
  for (int round = 0; round < 3; ++round) {
    TextureCache cache;
    cache.UseHelpers(true);
    cache.PlaceAll(wanted);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      const TextureCache::Place& place = cache.PlaceOf(*wanted[i].picture, false);
      const Bitmap& page = cache.Page(place.page);
      ASSERT_EQ(place.rect.width, alone[i].Width());
      for (int y = 0; y < alone[i].Height(); ++y) {
        for (int x = 0; x < alone[i].Width(); ++x)
          ASSERT_EQ(page.At(place.rect.x + x, place.rect.y + y), alone[i].At(x, y)) << "glyph " << i;
      }
    }
  }
}

}  // namespace
}  // namespace engine
