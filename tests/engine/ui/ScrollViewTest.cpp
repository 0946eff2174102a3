/*
 * Scrolls a list by dragging, by wheel and from code, and checks the content's offset, its
 * velocity and the clicks its row receives. The view is 400 high and the content 1200, so offsets
 * at rest run from 0 at the top to 800 at the bottom. Drags start on the row's button, which lets
 * the tests tell a scroll from a tap.
 */
#include <gmock/gmock.h>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/support/PointerTest.h"

namespace engine {
namespace {

using ::testing::IsEmpty;

/// A list 400 high that holds 1200 of rows; the first row is a button.
class ScrollViewTest : public PointerTest {
 protected:
  ScrollViewTest()
      : root(Build(R"(
          <Node name="list" size="600,400">
            <Add type="ScrollView" scrollbar="bar"/>
            <Node name="Viewport" stretch="0">
              <Node name="Content" anchor="0,1,1,1" pivot="top" size="0,1200">
                <Graphic name="row" anchor="top" pivot="top" size="600,200"><Add type="Button"/></Graphic>
              </Node>
            </Node>
            <Graphic name="bar" anchor="right" pivot="right" size="20,400">
              <Add type="Scrollbar" direction="up" handle="handle"/>
              <Node name="handle"/>
            </Graphic>
          </Node>)")),
        scroll(root.Get<ScrollView>()),
        content(root.At("Viewport/Content").GetTransform()) {
    CountClicks(root);
  }

  // The content hangs from the top, so a positive offset means it has moved up and later rows
  // show.
  float Offset() const { return content.AnchoredPosition().y; }

  SceneObject& root;
  ScrollView& scroll;
  const Transform& content;
};

TEST_F(ScrollViewTest, ADragScrollsWithoutTappingTheRowAndTheGlideAfterItDecays) {
  Tap({0, 100});
  Drag({0, 100}, {0, 110}, 2);  // a wobble is still a tap
  // One click from the tap and one from the ten-unit drag, which stays too short to scroll.
  EXPECT_EQ(clicks["row"], 2);
  EXPECT_EQ(Offset(), 0);

  Drag({0, 100}, {0, 300}, 5);
  EXPECT_EQ(clicks["row"], 2);
  const float released = Offset();
  // The move after the first twenty units, and the first frame of the glide.
  EXPECT_GT(released, 160);
  EXPECT_LT(released, 200);
  float speed = scroll.Velocity().y;
  EXPECT_GT(speed, 1000);

  float last = released;
  // While it glides, each frame must move the content further and lose speed.
  for (int frame = 0; frame < 30; ++frame) {
    StepFrames();
    EXPECT_GT(Offset(), last);
    EXPECT_LT(scroll.Velocity().y, speed);
    last = Offset();
    speed = scroll.Velocity().y;
  }
  Step(5);
  EXPECT_EQ(scroll.Velocity().y, 0);
  EXPECT_GT(Offset(), last);
  EXPECT_LE(Offset(), 800);
  // The scroll position runs the other way from the offset: 1 at the top and 0 at the bottom, so
  // an offset of 200 gives 0.75. The bar shows the same value.
  EXPECT_NEAR(scroll.ScrollPosition().y, 1 - Offset() / 800, 1e-4);
  EXPECT_NEAR(root.Get<Scrollbar>("bar").Value(), scroll.ScrollPosition().y, 1e-4);
}

TEST_F(ScrollViewTest, ContentPulledPastAnEndSpringsBackAndTheWheelStaysInside) {
  Drag({0, 100}, {0, -200}, 5);
  EXPECT_LT(Offset(), -20);
  // Without resistance the 300 pulled, less the first twenty units, would give -280.
  EXPECT_GT(Offset(), -280);  // it resists the pull
  Step(1);
  EXPECT_NEAR(Offset(), 0, 1e-3);

  input.Push(WheelInput{.position = Screen({0, 0}), .notches = {0, -3}});
  StepFrames();
  EXPECT_NEAR(Offset(), 300, 1e-3);
  input.Push(WheelInput{.position = Screen({0, 0}), .notches = {0, -30}});
  StepFrames();
  // At 100 a notch the wheel asks for 3000 more; the offset stops at the end without overshooting
  // and springing back.
  EXPECT_NEAR(Offset(), 800, 1e-3);

  scroll.Reveal(root.At("Viewport/Content/row"));
  EXPECT_NEAR(Offset(), 0, 1e-3);
  scroll.SetScrollPosition({0, 0.5f});
  EXPECT_NEAR(Offset(), 400, 1e-3);
  // The long drag began on the button too, yet it must not count as a click.
  EXPECT_THAT(clicks, IsEmpty());
}

}  // namespace
}  // namespace engine
