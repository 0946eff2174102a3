/*
 * Renders the kit scene at 540 by 960 and checks it by batch count and by the colours of a few
 * pixels. Positions are taken from the scene's transforms and mapped to the frame, so the checks
 * follow the layout.
 */
#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/engine/support/KitScene.h"

namespace engine {
namespace {

struct Rgb {
  int r, g, b;
};
// Drops the alpha in the top byte, leaving red, green and blue from high to low.
Rgb Channels(Pixel pixel) {
  return {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
          static_cast<int>(pixel & 0xFF)};
}

class KitSceneTest : public EngineTest {};

TEST_F(KitSceneTest, DrawsTheKitArtInFewBatches) {
  SceneObject& scene = Build(tests::kKitScene);
  Renderer& renderer = engine.GetRenderer();
  const std::string file = dataDir / "kit.png";
  renderer.SaveScreenshot(file, {540, 960});
  // The message is evaluated only on failure, so front is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  const DrawList& list = renderer.BuildDrawList({540, 960});
  EXPECT_EQ(list.batches.size(), 1u);

  const Bitmap& frame = renderer.Capture({540, 960});
  // World units have their origin in the middle with y upwards, at two to a pixel, so (0, 150)
  // falls on pixel (270, 405). Each channel may be off by up to 23.
  const auto near = [&](Vec2 world, Rgb expected) {
    const Rgb got =
        Channels(frame.At(static_cast<int>(world.x / 2 + 270), static_cast<int>(480 - world.y / 2)));
    return std::abs(got.r - expected.r) < 24 && std::abs(got.g - expected.g) < 24 &&
           std::abs(got.b - expected.b) < 24;
  };
  // The popup's cream face under nothing but itself.
  EXPECT_TRUE(near(scene.At("panel").GetTransform().ToWorld({0, 150}), {0xFF, 0xF6, 0xE0}));
  // The bar is filled with green on its left, not on its right.
  const Transform& fill = scene.At("panel/track/fill").GetTransform();
  const Rgb left = Channels(frame.At(static_cast<int>(fill.ToWorld({-200, 0}).x / 2 + 270),
                                     static_cast<int>(480 - fill.ToWorld({-200, 0}).y / 2)));
  const Rgb right = Channels(frame.At(static_cast<int>(fill.ToWorld({300, 0}).x / 2 + 270),
                                      static_cast<int>(480 - fill.ToWorld({300, 0}).y / 2)));
  // Compares green with red, not with an exact colour, so shading in the art does not matter.
  EXPECT_GT(left.g, left.r + 40);
  EXPECT_LT(right.g, right.r + 40);
}

}  // namespace
}  // namespace engine
