/*
 * Compares what a real window shows with what the software renderer draws of the same scene, and
 * checks how points in the window map to screen units. The draw list goes to the window first, and
 * the window's picture is then read back for the comparison. Where no window can be opened, the
 * tests skip themselves.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/engine/support/KitScene.h"

namespace engine {
namespace {

class WindowTest : public EngineTest {
 protected:
  /// Filtering and rounding may differ a little, edges by a pixel; nothing more.
  static void ExpectAlike(const Bitmap& shown, const Bitmap& drawn, bool accelerated) {
    // ASSERT ends only this function, which has to return void for it. Unequal sizes stop here,
    // before the loops could read outside the smaller bitmap.
    ASSERT_EQ(shown.Width(), drawn.Width());
    ASSERT_EQ(shown.Height(), drawn.Height());
    int far = 0;
    for (int y = 0; y < shown.Height(); ++y) {
      for (int x = 0; x < shown.Width(); ++x) {
        const Pixel a = shown.At(x, y);
        const Pixel b = drawn.At(x, y);
        int largest = 0;
        // Alpha is not compared. The casts to int come before the subtraction, because unsigned
        // values would wrap below zero.
        for (const int shift : {0, 8, 16}) {
          largest = std::max(largest, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
        }
        if (largest > 24) ++far;
      }
    }
    // At 540 x 960, fewer than 5184 pixels may differ by more than 24 in a channel.
    EXPECT_LT(far, shown.Width() * shown.Height() / 100) << (accelerated ? "GPU" : "software");
  }

  std::unique_ptr<Window> Open(Vec2 size) {
    try {
      return std::make_unique<Window>("Goldlink test", size);
    } catch (const std::runtime_error&) {
      // Null tells the test to skip, which it must do in its own body, as GTEST_SKIP returns only
      // from the function it stands in.
      return nullptr;
    }
  }
};

// The window draws on the GPU where it can; either way it must show what the software renderer shows.
TEST_F(WindowTest, ShowsWhatTheSoftwareRendererDraws) {
  const std::unique_ptr<Window> window = Open({540, 960});
  if (!window) GTEST_SKIP() << "no display";
  Build(tests::kKitScene);
  // Both pictures are made at the window's real pixel size, which need not be the size asked for.
  const Vec2 size = window->PixelSize();
  Renderer& renderer = engine.GetRenderer();
  window->Show(renderer.BuildDrawList(size));
  const Bitmap shown = window->Capture();
  const Bitmap& drawn = renderer.Capture(size);

  ExpectAlike(shown, drawn, window->IsAccelerated());

  // A sprite first drawn in the second frame goes up to the GPU as well.
  Build(R"(<Image sprite="Common/clock" nativeSize="true" pos="0,-700"/>)");
  window->Show(renderer.BuildDrawList(size));
  ExpectAlike(window->Capture(), renderer.Capture(size), window->IsAccelerated());
  window->SetIcon(*engine.GetAssets().LoadSpriteByName("Common/app_icon"));
  EXPECT_FALSE(window->IsMinimised());
}

TEST_F(WindowTest, PointsMapToTheLetterboxedScreen) {
  const std::unique_ptr<Window> window = Open({600, 960});
  if (!window) GTEST_SKIP() << "no display";
  const Vec2 scale = window->PixelSize() / Vec2(600, 960);
  const Vec2 screen{1080, 1920};
  // At half size with bars of 30, (x, y) maps to ((x - 30) * 2, 1920 - y * 2), as y grows upwards
  // on the screen.
  const Vec2 topLeft = window->ToScreen({30, 0}, screen);
  EXPECT_NEAR(topLeft.x, 0, 1);
  EXPECT_NEAR(topLeft.y, 1920, 1);
  const Vec2 centre = window->ToScreen({300, 480}, screen);
  EXPECT_NEAR(centre.x, 540, 1);
  EXPECT_NEAR(centre.y, 960, 1);
  // (10 - 30) * 2 = -40: a point in the bar lands outside the screen and is not clamped to its
  // edge.
  EXPECT_LT(window->ToScreen({10, 480}, screen).x, 0);
  EXPECT_GT(scale.x, 0);
}

}  // namespace
}  // namespace engine
