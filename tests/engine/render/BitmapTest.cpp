#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"

namespace engine {
namespace {

// A screenshot is written with straight alpha and read back premultiplied: every premultiplied pixel must
// survive the trip exactly, or a saved frame would not compare equal to the drawn one.
TEST(BitmapTest, UnpremultiplyIsUndoneExactlyByPremultiply) {
  for (Pixel alpha = 0; alpha <= 255; ++alpha) {
    Bitmap bitmap(static_cast<int>(alpha) + 1, 1);
    for (Pixel value = 0; value <= alpha; ++value)
      bitmap.Row(0)[value] = alpha << 24 | value << 16 | (alpha - value) << 8 | value / 2;
    const Bitmap premultiplied = bitmap;
    bitmap.Unpremultiply();
    bitmap.Premultiply();
    for (int x = 0; x < bitmap.Width(); ++x)
      ASSERT_EQ(bitmap.At(x, 0), premultiplied.At(x, 0)) << "alpha " << alpha << ", x " << x;
  }
}

TEST(BitmapTest, UnpremultiplyBringsColoursBackToFullStrength) {
  Bitmap bitmap(3, 1);
  bitmap.Row(0)[0] = 0x80800000;  // half-transparent red
  bitmap.Row(0)[1] = 0x00000000;
  bitmap.Row(0)[2] = 0x01010101;  // the faintest white
  bitmap.Unpremultiply();
  EXPECT_EQ(bitmap.At(0, 0), 0x80FF0000u);
  EXPECT_EQ(bitmap.At(1, 0), 0x00000000u);
  EXPECT_EQ(bitmap.At(2, 0), 0x01FFFFFFu);
}

}  // namespace
}  // namespace engine
