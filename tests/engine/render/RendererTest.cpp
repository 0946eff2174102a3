/*
 * Checks the software renderer against fixed pixel values and batch counts. Each test builds a
 * scene from layout text, has the renderer capture it at a chosen size or build its draw list, and
 * looks at the result. Positions in layouts count from the centre of the screen with y upwards,
 * while bitmaps count from the top left with y downwards, and the size of the target sets the
 * scale, so another capture size moves the expected coordinates. Sprites are made as PNG data and
 * added before the layout that names them.
 */
#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"
#include "tests/engine/support/SpriteFiles.h"

namespace engine {
namespace {

// Pixels hold alpha in the top byte, then red, green and blue. kBackground has to match the
// #203040 that the layouts give their cameras.
constexpr Pixel kRed = 0xFFFF0000;
constexpr Pixel kWhite = 0xFFFFFFFF;
constexpr Pixel kGreen = 0xFF00FF00;
constexpr Pixel kBlue = 0xFF0000FF;
constexpr Pixel kYellow = 0xFFFFFF00;
constexpr Pixel kBackground = 0xFF203040;
constexpr Pixel kLetterbox = 0xFF000000;

class RendererTest : public tests::SpriteFileTest {
 protected:
  RendererTest() {
    // The slicing border of 4 equals the width of the red frame, so a sliced image stays red in
    // its border and white in its middle.
    AddSprite("framed", tests::MakePng(tests::FramedPixels(20, 20, 4, kWhite, kRed), "4,4,4,4"));
  }

  // The base class is built first, so world is ready when the renderer takes it, and the renderer
  // goes before world does.
  Renderer renderer{world};
};

// The screen is 1080 x 1920 units; a target of 600 x 960 pixels shows it at half size, 30 pixels from the
// left.
TEST_F(RendererTest, CapturesSlicedFilledAndMaskedImagesLetterboxed) {
  Build(R"(
    <Node stretch="0">
      <Camera background="#203040"/>
      <Image name="sliced" sprite="Test/framed" pos="-300,600" size="400,200"/>
      <Image name="bar" color="#00FF00" fill="left" fillAmount="0.25" size="400,100"/>
      <Image name="dial" color="#0000FF" fill="bottom" radial="true" fillAmount="0.5" pos="0,-400" size="200,200"/>
      <Node name="mask" pos="300,600" size="200,200">
        <Add type="RectMask"/>
        <Image color="#FFFF00" size="600,100"/>
      </Node>
    </Node>)");
  const Bitmap& frame = renderer.Capture({600, 960});
  ASSERT_EQ(frame.Width(), 600);
  // Skips the left bar, so that x counts from the screen's own edge. A layout position (px, py)
  // lands at (270 + px / 2, 480 - py / 2): the sliced image at (-300, 600) has its centre at (120,
  // 180) and covers columns 20 to 219.
  const auto at = [&](int x, int y) { return frame.At(30 + x, y); };

  EXPECT_EQ(frame.At(10, 480), kLetterbox);
  EXPECT_EQ(at(10, 480), kBackground);

  // Sliced: the 4-unit frame stays 2 pixels wide however large the image.
  EXPECT_EQ(at(20, 180), kRed);
  EXPECT_EQ(at(21, 180), kRed);
  EXPECT_EQ(at(30, 180), kWhite);
  EXPECT_EQ(at(130, 131), kRed);
  EXPECT_EQ(at(130, 180), kWhite);
  EXPECT_EQ(at(19, 180), kBackground);

  // Filled from the left, a quarter of the way.
  EXPECT_EQ(at(195, 480), kGreen);
  // The whole bar is 200 pixels wide and starts at column 170, so a quarter of it ends at 220.
  EXPECT_EQ(at(230, 480), kBackground);

  // Half a turn, clockwise from the ray that points down: the left half.
  EXPECT_EQ(at(230, 690), kBlue);
  EXPECT_EQ(at(230, 670), kBlue);
  EXPECT_EQ(at(310, 680), kBackground);

  // Clipped to the mask's rectangle.
  EXPECT_EQ(at(420, 180), kYellow);
  EXPECT_EQ(at(370, 180), kYellow);
  // Unclipped, the image would reach from column 270 to 570. The mask leaves 370 to 470, so both
  // background samples lie where the image was cut.
  EXPECT_EQ(at(365, 180), kBackground);
  EXPECT_EQ(at(520, 180), kBackground);
}

// Pixel centres that lie exactly on the edge between two shapes are drawn once, not twice or never, so
// that translucent shapes side by side show no seam.
TEST_F(RendererTest, AnEdgeThroughPixelCentresIsDrawnOnceBetweenNeighbours) {
  Build(R"(
    <Node stretch="0">
      <Camera background="#FFFFFF"/>
      <Image color="#00000080" pos="35.5,0" size="50,100"/>
      <Image color="#00000080" pos="85.5,0" size="50,100"/>
      <Image color="#00000080" pos="0,-299.5" size="100,50"/>
      <Image color="#00000080" pos="0,-349.5" size="100,50"/>
    </Node>)");
  const Bitmap& frame = renderer.Capture({1080, 1920});
  const Pixel shade = frame.At(590, 960);
  // Without this check the loops below would also pass if nothing had been drawn.
  EXPECT_NE(shade, 0xFFFFFFFF);
  // The two images meet at 540 + 35.5 + 25 = 600.5, the centre of column 600. Drawn twice, that
  // column would be darker than its neighbours; drawn by neither, it would stay white.
  for (const int x : {575, 599, 600, 601, 620, 649}) EXPECT_EQ(frame.At(x, 960), shade) << x;
  // The same for rows: the shared edge is at 960 + 299.5 + 25 = 1284.5, the centre of row 1284.
  for (const int y : {1270, 1284, 1285, 1286, 1300, 1333}) EXPECT_EQ(frame.At(540, y), shade) << y;
}

TEST_F(RendererTest, SpritesOfOnePageAndPlainColourShareABatch) {
  AddSprite("other", tests::MakePng(tests::FramedPixels(8, 8, 1, kGreen, kBlue)));
  SceneObject& root = Build(R"(
    <Node>
      <Image sprite="Test/framed"/>
      <Image color="#FF00FF"/>
      <Image sprite="Test/other" grey="true"/>
      <Image name="glow" sprite="Test/other" blend="add"/>
      <Image sprite="Test/framed"/>
    </Node>)");
  const DrawList& list = renderer.BuildDrawList({540, 960});
  // The additive image ends the first batch, and the drawing order must be kept, so the last image
  // needs a batch of its own although it uses the same page as the first.
  ASSERT_EQ(list.batches.size(), 3u);
  EXPECT_EQ(list.batches[0].blend, Blend::Normal);
  // Nine quads of six indices for the sliced sprite, then one quad each for the plain colour and
  // the grey sprite without a border: 54 + 6 + 6 = 66.
  EXPECT_EQ(list.batches[0].indexCount, 6 * 9 + 6 + 6);
  EXPECT_EQ(list.batches[1].blend, Blend::Add);
  EXPECT_EQ(list.batches[0].page, list.batches[2].page);

  // With the additive image hidden, nothing separates the last sprite from the others.
  root.At("glow").SetActive(false);
  EXPECT_EQ(renderer.BuildDrawList({540, 960}).batches.size(), 1u);
}

TEST_F(RendererTest, AReadyOnlyGraphicPacksItsPictureAndDrawsNothing) {
  SceneObject& root = Build(R"(
    <Node stretch="0">
      <Camera background="#203040"/>
      <Image name="later" sprite="Test/framed" size="600,600"/>
    </Node>)");
  auto& later = root.At("later").Get<Image>();
  later.SetReadyOnly(true);
  const DrawList& list = renderer.BuildDrawList({540, 960});
  // The false asks for the coloured copy; the cache keeps a grey one apart.
  EXPECT_TRUE(list.textures->Has(*later.GetSprite(), false)) << "packed while it is readied";
  EXPECT_EQ(renderer.Capture({540, 960}).At(270, 480), kBackground) << "and nothing of it shown";

  later.SetReadyOnly(false);
  EXPECT_EQ(renderer.Capture({540, 960}).At(270, 480), kWhite);
}

TEST_F(RendererTest, ImagesWhollyOffTheScreenDrawNothing) {
  Build(R"(
    <Node stretch="0">
      <Camera background="#203040"/>
      <Image name="left" sprite="Test/framed" size="300,300" pos="-1400,0"/>
      <Image name="right" sprite="Test/framed" size="300,300" pos="1400,300"/>
      <Image name="above" sprite="Test/framed" size="300,300" pos="0,1500"/>
    </Node>)");
  const Bitmap& frame = renderer.Capture({540, 960});
  // The screen reaches from -540 to 540 across and from -960 to 960 upwards, while the nearest
  // image edges are at -1250, 1250 and 1350.
  for (const int x : {0, 270, 539}) EXPECT_EQ(frame.At(x, 480), kBackground);
}

TEST_F(RendererTest, GreyTintAndGroupAlphaReachThePixels) {
  SceneObject& root = Build(R"(
    <Node size="200,200">
      <Add type="CanvasGroup" alpha="0.5"/>
      <Image name="grey" sprite="Test/framed" type="simple" grey="true" stretch="0"/>
    </Node>)");
  // The tint's alpha multiplies with that of the group: 0.5 * 0.5 = 0.25, and 255 * 0.25 rounds to
  // 64, which is 0x40.
  root.Get<Image>("grey").SetTint({1, 1, 1, 0.5f});
  const Pixel centre = renderer.Capture({540, 960}).At(270, 480);
  // A quarter of white over black.
  EXPECT_EQ(centre, 0xFF404040u);
  // The image starts at column 220 and is stretched whole, five times its size, so column 221 lies
  // in the frame. Red has no blue in it, so equal red and blue channels show that it was turned
  // grey.
  const Pixel edge = renderer.Capture({540, 960}).At(221, 480);
  EXPECT_EQ(edge >> 16 & 0xFF, edge & 0xFF) << std::hex << edge;
  EXPECT_NE(edge, 0xFF000000u);
}

TEST_F(RendererTest, APictureThatCannotBeDecodedIsLoggedOnceAndLeftOut) {
  std::string header;
  tests::PutBigEndian(header, 8);
  tests::PutBigEndian(header, 8);
  // The length is given because the text holds zero bytes, and a plain C string would end at the
  // first of them.
  header += std::string("\x08\x06\x00\x00\x00", 5);
  std::string png("\x89PNG\r\n\x1a\n", 8);
  tests::PutChunk(png, "IHDR", header);
  // An IDAT chunk has to hold a zlib stream, so it is the pixel data that fails here.
  tests::PutChunk(png, "IDAT", "not a zlib stream");
  tests::PutChunk(png, "IEND", "");
  AddSprite("undecodable", png);
  Build(
      R"(<Node><Image sprite="Test/undecodable" size="200,200"/><Image sprite="Test/framed" pos="0,300"/></Node>)");

  // Two frames are drawn, so that a report repeated for each frame would show as a second error.
  renderer.Capture({540, 960});
  const Bitmap& frame = renderer.Capture({540, 960});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], ::testing::HasSubstr("Test/undecodable.png: the pixels cannot be decoded"));
  EXPECT_EQ(frame.At(270, 480), 0xFF000000u);
  // The sprite after the bad one is still drawn; 300 units up are 150 pixels at half size.
  EXPECT_EQ(frame.At(270, 480 - 150), kWhite);
}

TEST_F(RendererTest, WritesAScreenshotAndRefusesAPlaceItCannotWrite) {
  Build(R"(<Image sprite="Test/framed" size="400,400"/>)");
  const std::string file = dataDir / "shot.png";
  renderer.SaveScreenshot(file, {270, 480});
  const Sprite shot(file, core::ReadFile(file));
  EXPECT_EQ(shot.Size(), Vec2(270, 480));
  const Bitmap pixels = shot.Pixels();
  EXPECT_EQ(pixels.At(135, 240), kWhite);
  // At a quarter of the size the image covers columns 85 to 184 and its 4-unit frame is one pixel
  // wide, so 85 is red and 84 is already outside.
  EXPECT_EQ(pixels.At(85, 240), kRed);
  EXPECT_EQ(pixels.At(84, 240), 0xFF000000u);

  // A missing folder is not created; the caller gets an exception.
  EXPECT_THROW(renderer.SaveScreenshot(dataDir / "missing/shot.png", {270, 480}), std::runtime_error);
}

}  // namespace
}  // namespace engine
