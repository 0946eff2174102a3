// Pictures decoded beside the game's thread: a drawing that meets a decoding under way waits for it, and the
// atlas's helpers share out a frame's pictures, frame after frame, without racing the caller.
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/render/Bitmap.h"
#include "engine/render/TextureCache.h"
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

}  // namespace
}  // namespace engine
