/*
 * Tests the round image in two ways. The mesh tests call the static builders directly and check
 * colours, positions, texture coordinates and the inside test on the rim they return. The last
 * test puts the image into a scene over another button and taps it, which shows that the rim made
 * while drawing is also what decides a hit.
 */
#include <cmath>
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/app/support/GameSceneTest.h"
#include "ui/widgets/CircleImage.h"

namespace ui {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlue = Color::FromBytes(58, 160, 240);

// The builders fill both together: the mesh has the centre as vertex 0 and the rim after it, while
// the rim alone is what IsInside works on.
struct Built {
  engine::Mesh mesh;
  std::vector<Vec2> rim;
};

Built Build(const CircleImage::Shape& shape) {
  Built built;
  CircleImage::BuildCircle(built.mesh, built.rim, shape);
  return built;
}

/// How many rim vertices, after the centre, carry the colour.
int Coloured(const engine::Mesh& mesh, Color color) {
  int count = 0;
  // Starts at 1 because the centre has a colour of its own and would spoil the count.
  for (std::size_t i = 1; i < mesh.Vertices().size(); ++i) count += mesh.Vertices()[i].color == color;
  return count;
}

TEST(CircleImageMesh, TheRimIsColouredUpToTheShareAndTheCentreGoesFromGreyToWhite) {
  // With 100 segments the rim has 101 points, the last lying on the first. A share of 0.25 covers
  // 25 segments and so 26 points, as both ends count; a share of 0 still colours one. The centre
  // moves from grey to white by the same share.
  const struct {
    float percent;
    int coloured;
    Color centre;
  } cases[] = {
      {0, 1, CircleImage::GRAY_COLOR},  // only the point at angle 0
      {0.25f, 26, Color::FromBytes(109, 109, 109)},
      {1, 101, kWhite},
  };
  for (const auto& each : cases) {
    const Built built = Build({.size = {200, 200}, .showPercent = each.percent, .color = kBlue});
    // The centre and 101 rim points make 102 vertices, and 100 triangles make 300 indices.
    ASSERT_EQ(built.mesh.Vertices().size(), 102u);
    EXPECT_EQ(built.mesh.Indices().size(), 300u);
    EXPECT_EQ(Coloured(built.mesh, kBlue), each.coloured) << each.percent;
    EXPECT_EQ(Coloured(built.mesh, CircleImage::GRAY_COLOR), 101 - each.coloured) << each.percent;
    EXPECT_EQ(built.mesh.Vertices()[0].color, each.centre) << each.percent;
  }
}

TEST(CircleImageMesh, TheRadiusIsHalfTheWidthAboutTheRectanglesMiddle) {
  // Pivot at the bottom left: the middle of a 200 x 100 rectangle is (100, 50).
  const Built built = Build({.size = {200, 100}, .pivot = {0, 0}, .segements = 4});
  EXPECT_EQ(built.mesh.Vertices()[0].position, Vec2(100, 50));
  // Four segments put the points at 0, 90, 180, 270 and 360 degrees. With half the width, 100, as
  // radius about (100, 50), the heights at 90 and 270 degrees are 150 and -50.
  ASSERT_EQ(built.rim.size(), 5u);
  EXPECT_NEAR(built.rim[0].x, 200, 1e-3);
  EXPECT_NEAR(built.rim[1].y, 150, 1e-3);  // overflows the rectangle by half its height
  EXPECT_NEAR(built.rim[3].y, -50, 1e-3);
}

TEST(CircleImageMesh, UvsCentreOnTheSpritesOwnRectangle) {
  // A sprite that covers only the upper middle of its picture.
  const Built built = Build({.size = {200, 200}, .uv = {{0.25f, 0.5f}, {0.75f, 1}}, .segements = 4});
  const auto& vertices = built.mesh.Vertices();
  // The middle of the sprite's own part, (0.25 + 0.75) / 2 and (0.5 + 1) / 2, and not the middle
  // of the whole picture.
  EXPECT_EQ(vertices[0].uv, Vec2(0.5f, 0.75f));
  EXPECT_NEAR(vertices[1].uv.x, 0.75f, 1e-5);  // the rim at angle 0 reaches the sprite's right edge
  EXPECT_NEAR(vertices[1].uv.y, 0.75f, 1e-5);
  EXPECT_NEAR(vertices[2].uv.y, 1.f, 1e-5);  // and at 90 degrees its top
}

TEST(CircleImageMesh, APointIsInsideWhenItLiesWithinTheRim) {
  const Built built = Build({.size = {200, 200}});
  // The radius is 100. The point (80, 80) lies in the square but about 113 from the centre, so a
  // plain rectangle test would wrongly accept it.
  const struct {
    Vec2 point;
    bool inside;
  } cases[] = {{{0, 0}, true},    {{90, 0}, true},    {{0, -95}, true},
               {{80, 80}, false}, {{-99, 99}, false}, {{150, 0}, false}};
  for (const auto& each : cases) {
    EXPECT_EQ(CircleImage::IsInside(built.rim, each.point), each.inside)
        << each.point.x << "," << each.point.y;
  }
  // An empty rim contains nothing, which is the state of an image that has not been drawn yet.
  EXPECT_FALSE(CircleImage::IsInside({}, {0, 0}));
}

TEST(CircleImageMesh, TheRoundedVariantCoversTheRectangleLessItsCorners) {
  Built built;
  CircleImage::BuildRoundedRect(built.mesh, built.rim, {.size = {200, 100}, .color = kBlue}, 20);
  // Each corner is an arc of 25 segments and so 26 points. The rim closes back to its first point
  // without repeating it, which gives one triangle for each point.
  EXPECT_EQ(built.rim.size(), 4u * 26);
  EXPECT_EQ(built.mesh.Indices().size(), 3 * built.rim.size());
  EXPECT_EQ(Coloured(built.mesh, kBlue), static_cast<int>(built.rim.size()));
  // With a radius of 20 the upper right arc is centred on (80, 30). The point (85, 35) is about 7
  // from it and inside; (97, 47) is about 24 away and outside, though still within the rectangle.
  const struct {
    Vec2 point;
    bool inside;
  } cases[] = {{{0, 0}, true},    {{-99, 0}, true},    {{0, 49}, true}, {{85, 35}, true},
               {{97, 47}, false}, {{-97, -47}, false}, {{0, 55}, false}};
  for (const auto& each : cases) {
    EXPECT_EQ(CircleImage::IsInside(built.rim, each.point), each.inside)
        << each.point.x << "," << each.point.y;
  }
}

class CircleImageTest : public app::GameSceneTest {
 protected:
  CircleImageTest() {
    // Both buttons have the same place and size, with the circle later and so on top; a tap that
    // the circle lets through lands on the one below. A press scale of 1 keeps them from changing
    // size under the taps.
    root = &Build(R"(
      <Node name="root" stretch="0">
        <Image name="below" sprite="Kit/white" size="400,400"><Add type="Button" pressScale="1"/></Image>
        <CircleImage name="circle" sprite="Kit/white" size="400,400" showPercent="0.5">
          <Add type="Button" pressScale="1"/>
        </CircleImage>
      </Node>)");
    CountClicks(*root);
    StepFrames();
  }

  engine::SceneObject* root = nullptr;
};

TEST_F(CircleImageTest, TapsOutsideTheDiscReachWhatLiesBelowAndNothingHitsItBeforeItIsDrawn) {
  const Vec2 centre = root->At("circle").GetTransform().WorldPosition();
  Tap(centre);
  EXPECT_EQ(clicks["below"], 1);  // no mesh yet, so no disc to hit
  EXPECT_EQ(clicks["circle"], 0);

  // Stepping frames does not build the mesh here; making the draw list does, and it leaves the rim
  // that hits are tested against.
  engine.GetRenderer().BuildDrawList({540, 960});
  EXPECT_EQ(root->Get<CircleImage>("circle").RimPoints().size(), 101u);
  Tap(centre);
  // About 180 from the centre, within the radius of 200. It lies in the half that a share of 0.5
  // leaves grey, so the whole disc takes taps and not just the coloured part.
  Tap(centre + Vec2(170, -60));
  EXPECT_EQ(clicks["circle"], 2);
  Tap(centre + Vec2(180, 180));  // a corner of the rectangle, outside the disc
  EXPECT_EQ(clicks["below"], 2);
}

}  // namespace
}  // namespace ui
