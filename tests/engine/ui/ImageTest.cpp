/*
 * Checks the meshes that images generate for aspect modes, flips, slicing, tiling and fills. The
 * fixture registers two generated PNG sprites, one plain and one with a border, and Make builds an
 * image from a string of markup attributes. Tests then reduce its mesh to the bounds of its
 * positions and picture coordinates, or count its indices, instead of comparing vertex by vertex.
 */
#include <algorithm>

#include <glm/common.hpp>
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "tests/engine/support/SpriteFiles.h"

namespace engine {
namespace {

/// The smallest rectangles around a mesh's positions and around its picture coordinates.
struct Extent {
  Rect positions;
  Rect uvs;
};
Extent ExtentOf(const Mesh& mesh) {
  // Both rectangles start inside out, so the first vertex replaces all four limits. A mesh without
  // vertices would return these starting values, which is why the table test below skips the
  // extent when it expects no quads.
  Extent extent{{Vec2(1e9f), Vec2(-1e9f)}, {Vec2(1e9f), Vec2(-1e9f)}};
  for (const Vertex& vertex : mesh.Vertices()) {
    extent.positions = {glm::min(extent.positions.min, vertex.position),
                        glm::max(extent.positions.max, vertex.position)};
    extent.uvs = {glm::min(extent.uvs.min, vertex.uv), glm::max(extent.uvs.max, vertex.uv)};
  }
  return extent;
}

// Radial fills are compared with a tolerance of 0.001 on each coordinate, where the other tests
// ask for exact equality.
void ExpectNear(const Rect& got, const Rect& expected) {
  for (const auto& [a, b] : {std::pair{got.min, expected.min}, std::pair{got.max, expected.max}}) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
  }
}

class ImageTest : public tests::SpriteFileTest {
 protected:
  ImageTest() {
    AddSprite("wide", tests::MakePng(tests::FramedPixels(40, 20, 2, 0xFFFFFFFF, 0xFF000000)));
    AddSprite("framed", tests::MakePng(tests::FramedPixels(30, 30, 5, 0xFFFFFFFF, 0xFF000000), "5,6,7,8"));
  }

  Image& Make(const std::string& attributes) { return Build("<Image " + attributes + "/>").Get<Image>(); }
};

TEST_F(ImageTest, KeepsTheSpritesShapeWhenAskedTo) {
  const Extent fit = ExtentOf(Make(R"(sprite="Test/wide" size="100,100" aspect="fit")").GetMesh());
  // The sprite is 40 by 20, so at full width it is 50 high, centred in the square.
  EXPECT_EQ(fit.positions, (Rect{{-50, -25}, {50, 25}}));
  EXPECT_EQ(fit.uvs, Mesh::kWholePicture);

  const Extent cover = ExtentOf(Make(R"(sprite="Test/wide" size="100,100" aspect="cover")").GetMesh());
  EXPECT_EQ(cover.positions, (Rect{{-50, -50}, {50, 50}}));
  // Covering the square takes a scale of 5, making the picture 200 by 100; the middle half of its
  // width remains visible.
  EXPECT_EQ(cover.uvs, (Rect{{0.25f, 0}, {0.75f, 1}}));

  Image& native = Make(R"(sprite="Test/wide" nativeSize="true")");
  EXPECT_EQ(native.GetTransform().Size(), Vec2(40, 20));
  EXPECT_EQ(native.PreferredSize(), Vec2(40, 20));
  // The preferred size is the border at double scale: (5 + 7) * 2 = 24 wide and (6 + 8) * 2 = 28
  // high.
  EXPECT_EQ(Make(R"(sprite="Test/framed" borderScale="2")").PreferredSize(), Vec2(24, 28));
}

TEST_F(ImageTest, FlipsMirrorTheMeshInItsRectangle) {
  // With the pivot in a corner, mirroring around the pivot instead of the rectangle's centre would
  // move the mesh to negative x, which the extent below would show.
  Image& image = Make(R"(sprite="Test/wide" size="100,50" pivot="0,0" flipX="true")");
  const std::vector<Vertex>& vertices = image.GetMesh().Vertices();
  const auto left = std::min_element(vertices.begin(), vertices.end(), [](const Vertex& a, const Vertex& b) {
    return a.position.x < b.position.x;
  });
  EXPECT_EQ(left->position.x, 0);
  EXPECT_EQ(left->uv.x, 1);
  EXPECT_EQ(ExtentOf(image.GetMesh()).positions, (Rect{{0, 0}, {100, 50}}));
}

TEST_F(ImageTest, SlicesTilesAndFills) {
  // A sliced sprite has 3 by 3 quads. Tiling a 40 by 20 picture over 100 by 30 takes three columns
  // and two rows, the last of each cut short, hence 6. A fill amount of 2 acts as 1, and a quarter
  // of a 40 high image ends 10 above its bottom edge, at -10.
  const struct {
    const char* attributes;
    std::size_t quads;
    Rect extent;
  } cases[] = {
      {R"(sprite="Test/framed" size="100,100")", 9, {{-50, -50}, {50, 50}}},
      {R"(sprite="Test/framed" size="100,100" type="simple")", 1, {{-50, -50}, {50, 50}}},
      {R"(sprite="Test/wide" size="100,30" type="tiled")", 6, {{-50, -15}, {50, 15}}},
      // A straight fill keeps the frame's right edge out until the fill reaches it.
      {R"(sprite="Test/framed" size="100,100" fill="left" fillAmount="0.5")", 6, {{-50, -50}, {0, 50}}},
      {R"(sprite="Test/framed" size="100,100" fill="top" fillAmount="2")", 9, {{-50, -50}, {50, 50}}},
      {R"(color="#FF0000" size="100,40" fill="bottom" fillAmount="0.25")", 1, {{-50, -20}, {50, -10}}},
      {R"(size="100,40" fill="left" fillAmount="0")", 0, {}},
  };
  for (const auto& [attributes, quads, extent] : cases) {
    const Mesh& mesh = Make(attributes).GetMesh();
    // Each quad is two triangles, so six indices.
    EXPECT_EQ(mesh.Indices().size(), quads * 6) << attributes;
    if (quads > 0) {
      EXPECT_EQ(ExtentOf(mesh).positions, extent) << attributes;
    }
  }
}

TEST_F(ImageTest, ARadialFillReachesTheCornersItPasses) {
  Image& image = Make(R"(size="100,100" fill="right" radial="true" clockwise="false" fillAmount="0.25")");
  // From the right edge a quarter turn counter-clockwise: the top-right quarter of the square.
  ExpectNear(ExtentOf(image.GetMesh()).positions, {{0, 0}, {50, 50}});
  image.SetFillAmount(0.375f);
  const Extent more = ExtentOf(image.GetMesh());
  // 0.375 of a turn is 135 degrees, which ends exactly at the top-left corner: the left limit
  // jumps from 0 to -50 while the bottom stays at 0.
  ExpectNear(more.positions, {{-50, 0}, {50, 50}});
  image.SetFillAmount(1);
  ExpectNear(ExtentOf(image.GetMesh()).positions, {{-50, -50}, {50, 50}});
}

}  // namespace
}  // namespace engine
