#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "tests/engine/support/EngineTest.h"

namespace engine {
namespace {

/// A screen made of the shared kit's baked art: backdrop, a nine-sliced popup with its ribbon, buttons, a
/// filled bar, a radial timer and a masked list.
constexpr const char* kKitScene = R"(
  <Node name="KitScene" stretch="0">
    <Camera background="#4FC3F7"/>
    <Image name="sky" sprite="Backdrop/sky" stretch="0"/>
    <Image name="sun" sprite="Backdrop/sun" nativeSize="true" anchor="top-right" pos="-200,-260"/>
    <Image sprite="Backdrop/cloud_1" nativeSize="true" anchor="top-left" pos="260,-240"/>
    <Image sprite="Backdrop/hills" nativeSize="true" anchor="bottom" pivot="bottom"/>
    <Image name="dim" color="#00000066" stretch="0"/>
    <Image name="panel" sprite="Kit/panel" size="880,1100">
      <Image name="ribbon" sprite="Kit/ribbon_green" anchor="top" pos="0,-10" size="640,170"/>
      <Image name="track" sprite="Kit/track" pos="0,260" size="700,56">
        <Image name="fill" sprite="Kit/fill_green" fill="left" fillAmount="0.6" stretch="6"/>
      </Image>
      <Image name="timer" sprite="Kit/circle" color="#FFD23F" fill="top" radial="true" fillAmount="0.7"
             pos="-220,60" size="160,160"/>
      <Image name="switch" sprite="Kit/switch_on" pos="180,60" size="180,84"/>
      <Node name="list" pos="0,-170" size="700,220">
        <Add type="RectMask"/>
        <Image sprite="Kit/inset" stretch="0"/>
        <Repeat count="4" var="i">
          <Image sprite="Kit/card_blue" pos="${i * 230 - 230},0" size="200,180"/>
        </Repeat>
      </Node>
      <Image name="play" sprite="Kit/button_green" pos="-200,-430" size="340,150"/>
      <Image name="ad" sprite="Kit/button_orange" pos="200,-430" size="340,150">
        <Image sprite="Kit/play_badge" nativeSize="true" anchor="top-right" pos="-20,10"/>
      </Image>
      <Image name="home" sprite="Kit/button_grey" grey="true" anchor="top-right" pos="-60,-60" size="110,110"/>
    </Image>
  </Node>)";

struct Rgb {
  int r, g, b;
};
Rgb Channels(Pixel pixel) {
  return {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
          static_cast<int>(pixel & 0xFF)};
}

class KitSceneTest : public EngineTest {};

TEST_F(KitSceneTest, DrawsTheKitArtInFewBatches) {
  SceneObject& scene = Build(kKitScene);
  Renderer& renderer = engine.GetRenderer();
  const std::string file = dataDir / "kit.png";
  renderer.SaveScreenshot(file, {540, 960});
  EXPECT_TRUE(errors.empty()) << errors.front();
  const DrawList& list = renderer.BuildDrawList({540, 960});
  EXPECT_EQ(list.batches.size(), 1u);

  const Bitmap& frame = renderer.Capture({540, 960});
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
  EXPECT_GT(left.g, left.r + 40);
  EXPECT_LT(right.g, right.r + 40);
}

}  // namespace
}  // namespace engine
