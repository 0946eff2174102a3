/*
 * Checks how the texture cache packs pictures into shared pages, when it asks a picture for its
 * pixels again and what it reports as changed. The pictures are painted in code and count how
 * often they are asked, so needless work shows up as a number. Packing a whole list at once is
 * held against packing the same pictures one by one, and the page limit is tested over several
 * frames, because the cache decides about it from one frame to the next.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetSource.h"
#include "engine/render/Picture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// One colour, or with `striped` a colour that changes from row to row.
class Painted final : public Picture {
 public:
  Painted(int width, int height, Pixel pixel, bool striped = false)
      : m_Width(width), m_Height(height), m_Pixel(pixel), m_Striped(striped) {}
  Bitmap Pixels() const override {
    ++asked;
    Bitmap bitmap(m_Width, m_Height, m_Pixel);
    // Row y gets the colour XORed with y, so no two rows are alike and a row copied to the wrong
    // place shows. Without stripes the loop does not run.
    for (int y = 0; m_Striped && y < m_Height; ++y)
      bitmap.Fill({0, y, m_Width, 1}, m_Pixel ^ static_cast<Pixel>(y));
    return bitmap;
  }
  // Counts the calls of Pixels(), which is const, hence mutable.
  mutable int asked = 0;

 private:
  int m_Width;
  int m_Height;
  Pixel m_Pixel;
  bool m_Striped;
};

TEST(TextureCacheTest, PacksPicturesWithRimsAndUploadsOnlyWhatChanged) {
  TextureCache cache;
  const Painted red(30, 20, 0xFFFF0000);
  const Painted blue(10, 18, 0xFF0000FF);
  const TextureCache::Place first = cache.PlaceOf(red, false);
  // Taken before the second picture goes in, so that ChangedSince can later be asked for just what
  // followed.
  const std::uint64_t version = cache.PageVersion(first.page);
  const TextureCache::Place second = cache.PlaceOf(blue, false);
  // The same address means the same entry: after three calls red has been asked for its pixels
  // once.
  EXPECT_EQ(&cache.PlaceOf(red, false), &cache.PlaceOf(red, false));
  EXPECT_EQ(red.asked, 1);
  ASSERT_EQ(cache.PageCount(), 1);
  EXPECT_EQ(second.page, first.page);

  const Bitmap& page = cache.Page(first.page);
  const PixelRect& a = first.rect;
  EXPECT_EQ(a.width, 30);
  EXPECT_EQ(page.At(a.x - 1, a.y - 1), 0xFFFF0000u);  // the rim repeats the edge
  EXPECT_EQ(page.At(a.x + a.width, a.y + a.height - 1), 0xFFFF0000u);
  const PixelRect& b = second.rect;
  // The second picture must clear the first by at least the one-pixel rim, to the right or below.
  EXPECT_TRUE(b.x >= a.x + a.width + 1 || b.y >= a.y + a.height + 1);
  EXPECT_EQ(page.At(b.x, b.y), 0xFF0000FFu);

  // The grey copy is a picture of its own.
  const TextureCache::Place grey = cache.PlaceOf(red, true);
  EXPECT_NE(grey.rect, first.rect);
  // Read through the reference taken before the grey copy was packed, so a page must stay valid
  // while it fills. Pure red becomes 0x4D, 77 of 255 or about 30 percent.
  EXPECT_EQ(page.At(grey.rect.x, grey.rect.y), 0xFF4D4D4Du);

  const PixelRect changed = cache.ChangedSince(first.page, version);
  EXPECT_LE(changed.x, b.x - 1);
  EXPECT_GE(changed.x + changed.width, grey.rect.x + grey.rect.width + 1);
  EXPECT_GT(changed.y, a.y + a.height - 20 - 2) << "the first picture is not uploaded again";
  // A reader at version 0 gets the whole page, and one at the current version an empty rectangle.
  EXPECT_EQ(cache.ChangedSince(first.page, 0), page.Area());
  EXPECT_EQ(cache.ChangedSince(first.page, cache.PageVersion(first.page)).width, 0);

  const Painted wide(5000, 10, 0xFF00FF00);
  // A picture this wide is shrunk rather than refused: 5000 / 4 = 1250.
  EXPECT_EQ(cache.PlaceOf(wide, false).rect.width, 1250);
}

class Broken final : public Picture {
 public:
  // PlaceOf must let this exception through, while PlaceAll must get past it and place the rest.
  Bitmap Pixels() const override { throw AssetError("broken.png: the pixels cannot be decoded"); }
};

TEST(TextureCacheTest, PlacesAFramesNewPicturesAtOnceAsOneAfterAnotherWould) {
  constexpr int kPictures = 12;
  std::vector<std::unique_ptr<Painted>> pictures;
  pictures.reserve(kPictures);
  // Widths run from 40 to 1030 and heights from 30 to 550. The largest colour step, 11 * 0x15 =
  // 231, still fits its channel and leaves alpha alone.
  for (int i = 0; i < kPictures; ++i) {
    // Up to several times as tall as the bands in which a large picture is copied.
    pictures.push_back(std::make_unique<Painted>(40 + 90 * i, 30 + 130 * (i % 5), 0xFF000000u + 0x151515u * i,
                                                 /*striped=*/true));
  }
  const Broken broken;
  std::vector<TextureCache::Wanted> wanted;
  wanted.reserve(pictures.size() + 3);
  for (const auto& picture : pictures) wanted.push_back({picture.get(), false});
  // Put in the middle of the list, so that a failure that disturbed the pictures after it would
  // change their places.
  wanted.insert(wanted.begin() + 3, {&broken, false});
  wanted.push_back({pictures[2].get(), true});
  wanted.push_back({pictures[0].get(), false});  // twice in one frame

  TextureCache oneByOne;
  // Packed in the same order as the list, without the broken picture and the repeated one.
  for (const auto& picture : pictures) oneByOne.PlaceOf(*picture, false);
  oneByOne.PlaceOf(*pictures[2], true);
  TextureCache atOnce;
  atOnce.UseHelpers(true);
  // A cleared cache must pack as a new one does; a leftover entry for picture 5 would keep its
  // early place and spoil the comparison.
  atOnce.PlaceOf(*pictures[5], false);
  atOnce.Clear();  // the picture is asked again below
  atOnce.PlaceAll(wanted);

  ASSERT_EQ(atOnce.PageCount(), oneByOne.PageCount());
  for (int page = 0; page < atOnce.PageCount(); ++page) {
    EXPECT_EQ(atOnce.Page(page).Bytes(), oneByOne.Page(page).Bytes());
    // Compares the whole page, rims and unused space included, which relies on its rows lying one
    // after another in memory.
    EXPECT_TRUE(std::equal(atOnce.Page(page).Row(0),
                           atOnce.Page(page).Row(0) + TextureCache::kPageSize * TextureCache::kPageSize,
                           oneByOne.Page(page).Row(0)))
        << "page " << page;
  }
  for (const auto& picture : pictures) {
    EXPECT_TRUE(atOnce.Has(*picture, false));
    EXPECT_EQ(atOnce.PlaceOf(*picture, false).rect, oneByOne.PlaceOf(*picture, false).rect);
  }
  // Picture 0 stands twice in the list and must still be asked once. Picture 5 would not do here,
  // as it was asked once more before the Clear.
  EXPECT_EQ(pictures[0]->asked, 2) << "once by each cache";
  EXPECT_EQ(atOnce.PlaceOf(*pictures[2], true).rect, oneByOne.PlaceOf(*pictures[2], true).rect);
  // What cannot be drawn is left to the one who draws it, who reports it.
  EXPECT_FALSE(atOnce.Has(broken, false));
  EXPECT_THROW(atOnce.PlaceOf(broken, false), AssetError);
}

TEST(TextureCacheTest, StartsAfreshWhenTooLargeButKeepsWhatOneFrameNeeds) {
  TextureCache cache;
  std::vector<std::unique_ptr<Painted>> pictures;
  // One picture more than the page limit, each large enough to take a page of its own.
  for (int i = 0; i <= TextureCache::kMostPages; ++i) {
    pictures.push_back(std::make_unique<Painted>(1500, 1500, 0xFFFFFFFF));
  }
  const auto drawAll = [&] {
    cache.BeginFrame();
    for (const auto& picture : pictures) cache.PlaceOf(*picture, false);
  };
  drawAll();
  // The limit may be passed within a frame, since dropping a page then would lose pictures that
  // the same frame still draws.
  EXPECT_EQ(cache.PageCount(), TextureCache::kMostPages + 1);
  drawAll();  // too many: packed again from nothing
  EXPECT_EQ(pictures.front()->asked, 2);
  drawAll();
  drawAll();
  // The frame before needed all of these pages, so starting afresh would gain nothing, and the
  // count stays at 2 instead of rising with each frame.
  EXPECT_EQ(pictures.front()->asked, 2);
  EXPECT_EQ(cache.PageCount(), TextureCache::kMostPages + 1);
}

}  // namespace
}  // namespace engine
