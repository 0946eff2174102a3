#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/ui/HoleMask.h"
#include "tests/engine/support/EngineTest.h"

namespace engine {
namespace {

class HoleMaskTest : public EngineTest {
 protected:
  HoleMaskTest()
      : mask(Build(R"(
      <Node stretch="0">
        <Image color="#FFFFFF" stretch="0"/>
        <HoleMask name="mask" color="#000000" stretch="0" softness="20" padding="10,0"/>
      </Node>)")
                 .Get<HoleMask>("mask")) {}

  /// The grey level at a world point, on a half-size capture of the 1080 x 1920 screen.
  void Draw() { frame = engine.GetRenderer().Capture({540, 960}); }
  int Level(Vec2 world) const {
    return static_cast<int>(
        frame.At(static_cast<int>(world.x / 2 + 270), static_cast<int>(480 - world.y / 2)) & 0xFF);
  }

  HoleMask& mask;
  Bitmap frame;
  Material& material = mask.GetMaterial();
};

TEST_F(HoleMaskTest, ABoxHoleWithRoundedCornersAndASoftRim) {
  Draw();
  EXPECT_EQ(Level({100, 200}), 0);
  material.SetFloat("_MaskType", 2);
  material.SetVector("_Origin", {100, 200, 200, 100});
  material.SetFloat("_Raid", 40);
  EXPECT_EQ(mask.Holes(), (std::vector<HoleMask::Hole>{{{{-10, 150}, {210, 250}}, 40}}));

  Draw();
  EXPECT_EQ(Level({100, 200}), 255);
  EXPECT_EQ(Level({205, 200}), 255);  // inside the padding
  const int rim = Level({220, 200});  // halfway through the soft rim
  EXPECT_GT(rim, 60);
  EXPECT_LT(rim, 200);
  EXPECT_EQ(Level({240, 200}), 0);
  EXPECT_EQ(Level({100, 300}), 0);
  // The rounded corner leaves the box's very corner dark.
  EXPECT_LT(Level({208, 248}), 128);

  // Taps in the hole reach what it shows; the rest of the screen is covered.
  EXPECT_FALSE(mask.HitTest({100, 200}));
  EXPECT_TRUE(mask.HitTest({100, 300}));
  EXPECT_TRUE(mask.HitTest({208, 248}));
}

TEST_F(HoleMaskTest, TwoDiscsOnAWiderScreenAndNoHoleWithoutASize) {
  engine.SetWindowSize({600, 960});  // a screen 1080 wide and 1920 high still: the shape is clamped
  material.SetFloat("_MaskType", 0);
  material.SetVector("_Origin", {-200, 0, 55, 0});
  material.SetVector("_TopOri", {200, 0, 0, 0});
  ASSERT_EQ(mask.Holes().size(), 1u);
  Draw();
  EXPECT_EQ(Level({-200, 0}), 255);
  EXPECT_EQ(Level({-200 + 40, 0}), 255);
  EXPECT_LT(Level({-200 + 52, 52}), 40);  // outside the disc, inside its box
  EXPECT_EQ(Level({200, 0}), 0);

  material.SetVector("_TopOri", {200, 0, 55, 0});
  Draw();
  EXPECT_EQ(Level({200, 0}), 255);
}

TEST_F(HoleMaskTest, CentresScaleWithTheScreenShape) {
  engine.SetWindowSize({540, 1080});  // 1080 x 2160
  const float k = 0.5625f / (1080.f / 2160);
  material.SetFloat("_MaskType", 2);
  material.SetVector("_Origin", {100 * k, 400 * k, 100, 100});
  const std::vector<HoleMask::Hole> holes = mask.Holes();
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_NEAR(holes[0].box.Centre().x, 100, 1e-3);
  EXPECT_NEAR(holes[0].box.Centre().y, 400, 1e-3);
}

}  // namespace
}  // namespace engine
