/*
 * Sends the same pointer strokes to a plain scroll view and to a ScrollRectPro of equal size, and
 * compares the speeds they are left with. Stroke is the common path: it plays the pointer input,
 * lets the release's frame run and returns the view's velocity. The other tests check that a
 * position that is not a number is put right, and that a receiver given to Init hears the pointer
 * without taking the scrolling away. Both views live in one scene and keep their positions and
 * glides from one stroke to the next, so a test that strokes repeatedly has to let frames pass in
 * between.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollView.h"
#include "tests/app/support/GameSceneTest.h"
#include "ui/widgets/AutoVelocityScrollRect.h"
#include "ui/widgets/ScrollRectPro.h"

namespace ui::ZtCommon {
namespace {

using engine::Vec2;
using ::testing::ElementsAre;

/// Writes down what the pointer does to the view.
class Recorder final : public engine::Component, public ScrollRectPro::IEventSystemHelperPro {
 public:
  void OnBeginDrag(const engine::PointerEvent&) override { heard.push_back("begin"); }
  void OnDrag(const engine::PointerEvent&) override {
    // Drag events in a row are written down once, so the expected list does not depend on how many
    // frames a stroke takes.
    if (heard.empty() || heard.back() != "drag") heard.push_back("drag");
  }
  void OnEndDrag(const engine::PointerEvent&) override { heard.push_back("end"); }
  void OnPointerClick(const engine::PointerEvent&) override { heard.push_back("click"); }
  void OnPointerUp(const engine::PointerEvent&) override { heard.push_back("up"); }
  void OnPointerDown(const engine::PointerEvent&) override { heard.push_back("down"); }

  std::vector<std::string> heard;
};

/// A plain scroll view on the left and one of those under test on the right, each with a long content.
class FlingScrollTest : public app::GameSceneTest {
 protected:
  FlingScrollTest() {
    engine.GetComponentRegistry().Add<Recorder>();
    root = &Build(R"(
      <Node name="root" stretch="0">
        <Node name="plain" size="400,800" pos="-250,0">
          <Add type="ScrollView"/>
          <Node name="Viewport" stretch="0"><Node name="Content" anchor="top" pivot="top" size="400,8000"/></Node>
        </Node>
        <Node name="fling" size="400,800" pos="250,0">
          <Add type="ScrollRectPro"/>
          <Add type="Recorder"/>
          <Node name="Viewport" stretch="0"><Node name="Content" anchor="top" pivot="top" size="400,8000"/></Node>
        </Node>
      </Node>)");
    StepFrames();
  }

  engine::ScrollView& View(const char* name) { return root->Get<engine::ScrollView>(name); }

  /// Drags up across the view by `distance` over `frames` frames, starting below its middle.
  Vec2 Stroke(const char* name, float distance, int frames) {
    // The views are 800 high, so 300 below the middle is still 100 inside the lower edge, and a
    // stroke of 400 ends 100 above the middle.
    const Vec2 from = root->At(name).GetTransform().WorldPosition() - Vec2(0, 300);
    if (frames > 0) {
      Drag(from, from + Vec2(0, distance), frames);
    } else {
      // With no frames, only the press gets a frame of its own. Move and release arrive together
      // in the next one, so the stroke covers a distance in no time.
      Pointer(engine::PointerPhase::Down, from);
      StepFrames();
      Pointer(engine::PointerPhase::Move, from + Vec2(0, distance));
      Pointer(engine::PointerPhase::Up, from + Vec2(0, distance));
      StepFrames();
    }
    return View(name).Velocity();
  }

  engine::SceneObject* root = nullptr;
};

TEST_F(FlingScrollTest, AQuickFlickThrowsTheContentAtTwiceItsStrokeSpeed) {
  // Moves of 40 units a frame: the stroke runs from the first move to the release ten frames later.
  const float speed = 360 / (10 * static_cast<float>(kFrame));
  // Ten moves cover 400 units. Counting starts at the first move, so its 40 units drop out and 360
  // remain for the expected speed.
  const Vec2 thrown = Stroke("fling", 400, 10);
  // The release's frame has glided once already.
  EXPECT_NEAR(thrown.y, 2 * speed * std::pow(AutoVelocityScrollRect::kDecelerationRate, kFrame), 1);
  EXPECT_FLOAT_EQ(thrown.x, 0);
  // The factor of two is measured against the stroke; against the plain view a margin of 1.5 is
  // enough to show that the throw took place.
  EXPECT_GT(thrown.y, Stroke("plain", 400, 10).y * 1.5f);
}

TEST_F(FlingScrollTest, ASlowLastMoveOrAStrokeOfNoTimeLeavesTheViewsOwnSpeed) {
  // The first two cases lie on either side of the limit for the last move: 90 / 10 = 9 units and
  // 110 / 10 = 11 units. The third moves 40 units at once, far over that limit, so only its
  // missing duration can keep it from throwing.
  const struct {
    const char* what;
    float distance;
    int frames;
  } cases[] = {
      {"last move of 9 units", 90, 10},
      {"last move of 11 units", 110, 10},
      {"press, move and release in one frame", 40, 0},
  };
  for (const auto& each : cases) {
    const Vec2 plain = Stroke("plain", each.distance, each.frames);
    const Vec2 fling = Stroke("fling", each.distance, each.frames);
    // Dividing the distance by a duration of zero would give an infinite speed, which this
    // catches.
    EXPECT_TRUE(std::isfinite(fling.y)) << each.what;
    if (each.distance == 110) {
      EXPECT_GT(fling.y, plain.y * 1.5f) << each.what;  // over the limit, it throws
    } else {
      EXPECT_FLOAT_EQ(fling.y, plain.y) << each.what;
    }
    // Gives the glides of this case time to run down, so that they do not mix with the next
    // stroke.
    StepFrames(120);
  }
}

TEST_F(FlingScrollTest, ContentThatLostItsPlaceReturnsToTheStart) {
  engine::Transform& content = root->At("fling/Viewport/Content").GetTransform();
  // Only y is not a number. The valid 30 in x must go as well, since the whole position is
  // expected back at zero.
  content.SetAnchoredPosition({30, std::nanf("")});
  StepFrames();
  EXPECT_EQ(content.AnchoredPosition(), Vec2(0, 0));
}

TEST_F(FlingScrollTest, TheReceiverHearsPressesAndDragsWhileTheViewStillScrolls) {
  auto& view = root->Get<ScrollRectPro>("fling");
  auto& recorder = root->Get<Recorder>("fling");
  view.Init(&recorder);

  TapOn(root->At("fling"));
  EXPECT_THAT(recorder.heard, ElementsAre("down", "up", "click"));

  recorder.heard.clear();
  Stroke("fling", 300, 10);
  // The "up" comes before "begin": once the press turns into a drag the receiver hears it
  // released, and no click follows at the end.
  EXPECT_THAT(recorder.heard, ElementsAre("down", "up", "begin", "drag", "end"));
  EXPECT_GT(root->At("fling/Viewport/Content").GetTransform().AnchoredPosition().y, 250);

  // Once the receiver is gone only the scrolling is left.
  recorder.RemoveFromObject();
  // From here on nothing reads `recorder`; the checks look at the content alone.
  StepFrames();
  TapOn(root->At("fling"));
  // Read after the tap, because the glide of the first stroke may have carried the content
  // further.
  const float before = root->At("fling/Viewport/Content").GetTransform().AnchoredPosition().y;
  Stroke("fling", 300, 10);
  EXPECT_GT(root->At("fling/Viewport/Content").GetTransform().AnchoredPosition().y, before + 250);
}

}  // namespace
}  // namespace ui::ZtCommon
