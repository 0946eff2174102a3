/*
 * Feeds pointer, key, focus and pause input to the engine and checks which objects hear of it and
 * when. Input is queued by the helpers and takes effect when frames are stepped, so checks follow
 * StepFrames or a helper such as Tap. Layouts place controls by world position, clicks are tallied
 * by object name, and small recorder components write down the order of the calls they get.
 */
#include <gmock/gmock.h>

#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerRouter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/support/PointerTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

/// Lets the pointer through its object's graphics to what lies below inside a hole, as a tutorial overlay
/// does.
class HoleFilter : public Component, public RaycastFilter {
 public:
  // In world units, since it is compared with worldPoint and not with the screen point.
  Rect hole;

  bool IsRaycastLocationValid(Vec2 /*screenPoint*/, Vec2 worldPoint) const override {
    return !hole.Contains(worldPoint);
  }
};

class PointerRouterTest : public PointerTest {};

TEST_F(PointerRouterTest, ATapReachesOnlyTheTopmostControlThatTakesThePointer) {
  SceneObject& root = Build(R"(
    <Node stretch="0">
      <Graphic name="sorted" pos="0,-200" size="100,100"><Add type="Button"/><Add type="Canvas" sortingOrder="5"/></Graphic>
      <Graphic name="back" size="600,600"><Add type="Button"/></Graphic>
      <Graphic name="front" size="200,200"><Add type="Button"/></Graphic>
      <Graphic name="readied" pos="250,250" size="100,100"/>
      <Graphic name="locked" pos="200,0" size="100,100"><Add type="Button" interactable="false"/></Graphic>
      <Graphic name="ghost" pos="-200,0" size="100,100">
        <Add type="Button"/><Add type="CanvasGroup" blocksRaycasts="false"/>
      </Graphic>
      <Graphic name="frozen" pos="-200,200" size="100,100">
        <Add type="Button"/><Add type="CanvasGroup" interactable="false"/>
      </Graphic>
      <Node name="parent" pos="0,200" size="100,100"><Add type="Button"/><Graphic name="face" raycast="true"/></Node>
      <Node name="window" pos="0,-400" size="100,100">
        <Add type="RectMask"/><Graphic name="clipped" size="400,100"><Add type="Button"/></Graphic>
      </Node>
    </Node>)");
  // Comes after Build, because the buttons to be counted have to exist.
  CountClicks(root);
  root.At("readied").Get<Graphic>().SetReadyOnly(true);  // drawn nowhere, so it covers nothing

  // The back button spans -300 to 300 both ways and lies under most points, so a control that lets
  // the pointer through shows up as a click on back, and one that merely blocks it shows up as no
  // click.
  const struct {
    Vec2 point;
    const char* reached;  // null: no button
  } cases[] = {
      {{0, 0}, "front"},      {{250, 250}, "back"},   {{200, 0}, nullptr},  // locked, but it covers back
      {{-200, 0}, "back"},    {{-200, 200}, nullptr}, {{0, 200}, "parent"},  {{0, -200}, "sorted"},
      {{0, -400}, "clipped"}, {{150, -400}, nullptr}, {{400, 400}, nullptr},
  };
  // ObjectAt takes a screen point, hence the conversion with Screen; the taps below are given in
  // world units.
  EXPECT_EQ(input.ObjectAt(Screen({0, 0})), &root.At("front"));
  EXPECT_EQ(input.ObjectAt(Screen({-200, 0})), &root.At("back"));
  for (const auto& tap : cases) {
    // Emptied for each case, so that a click from an earlier tap cannot satisfy a later check.
    clicks.clear();
    Tap(tap.point);
    if (tap.reached) {
      EXPECT_THAT(clicks, ElementsAre(Pair(tap.reached, 1))) << tap.point.x << "," << tap.point.y;
    } else {
      EXPECT_THAT(clicks, IsEmpty()) << tap.point.x << "," << tap.point.y;
    }
  }
}

TEST_F(PointerRouterTest, AFilterPassesThePointerThroughItsHoleButNotToACanvasThatSortsItself) {
  SceneObject& root = Build(R"(
    <Node stretch="0">
      <Graphic name="target" pos="300,0" size="200,200"><Add type="Button"/></Graphic>
      <Graphic name="overlay" stretch="0">
        <Add type="Button"/>
        <Graphic name="extra" pos="0,-300" size="200,100"><Add type="Button"/><Add type="Canvas" sortingOrder="1"/></Graphic>
      </Graphic>
    </Node>)");
  // The rectangle is copied, so the hole stays at x 200 to 400 and y -100 to 100 even if the
  // target were to move.
  root.At("overlay").Add<HoleFilter>().hole = root.At("target").GetTransform().WorldRect();
  CountClicks(root);

  Tap({300, 0});
  Tap({0, 0});
  Tap({0, -300});
  // The pairs stand in order of name, not in the order of the taps.
  EXPECT_THAT(clicks, ElementsAre(Pair("extra", 1), Pair("overlay", 1), Pair("target", 1)));

  // While the engine is suspended, only the object that it keeps alive takes the pointer.
  engine.Suspend(root.At("overlay/extra"));
  Tap({300, 0});
  Tap({0, -300});
  engine.Resume();
  // Just extra has gained a click: the tap at the target was dropped while the engine was
  // suspended, not kept for after Resume.
  EXPECT_THAT(clicks, ElementsAre(Pair("extra", 2), Pair("overlay", 1), Pair("target", 1)));
}

TEST_F(PointerRouterTest, AButtonSinksWhilePressedAndClicksOnlyWhenReleasedOverIt) {
  SceneObject& root = Build(R"(
    <Node stretch="0">
      <Graphic name="ok" size="200,200"><Add type="Button"/></Graphic>
      <Graphic name="flat" pos="300,0" size="200,200"><Add type="Button" pressScale="1"/></Graphic>
    </Node>)");
  CountClicks(root);
  const Transform& ok = root.At("ok").GetTransform();

  Pointer(PointerPhase::Down, {0, 0});
  // The press is handled in a frame, so the scale can be read only after this step.
  StepFrames();
  EXPECT_FLOAT_EQ(ok.LocalScale().x, Button::kPressScale);
  Pointer(PointerPhase::Move, {15, 0});  // short of a drag, and there is nothing to drag anyway
  Pointer(PointerPhase::Up, {15, 0});
  StepFrames();
  EXPECT_FLOAT_EQ(ok.LocalScale().x, 1);

  Pointer(PointerPhase::Down, {0, 0});
  // Neither button may click here: ok was pressed but not released over, and flat was released
  // over but not pressed. The final counts of one each rest on the other two presses.
  Pointer(PointerPhase::Up, {300, 0});  // released over another button
  Pointer(PointerPhase::Down, {300, 0});
  StepFrames();
  // With pressScale 1 the button is pressed at this point and still keeps its size.
  EXPECT_FLOAT_EQ(root.At("flat").GetTransform().LocalScale().x, 1);
  Pointer(PointerPhase::Up, {300, 0});
  StepFrames();
  EXPECT_THAT(clicks, ElementsAre(Pair("flat", 1), Pair("ok", 1)));
}

/// Writes down the pointer steps that reach its object.
class Recorder : public Component, public HoverHandler {
 public:
  // Shared with the derived recorders, so hover, press and drag calls land in one list in the
  // order they arrive.
  std::vector<std::string> steps;

  void OnPointerEnter(const PointerEvent&) override { steps.emplace_back("enter"); }
  void OnPointerLeave(const PointerEvent&) override { steps.emplace_back("leave"); }
};

class PressRecorder : public Recorder, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { steps.emplace_back("down"); }
  void OnPointerUp(const PointerEvent&) override { steps.emplace_back("up"); }
  void OnPointerClick(const PointerEvent&) override { steps.emplace_back("click"); }
};

class DragRecorder : public Recorder, public DragHandler {
 public:
  void OnGrab(const PointerEvent&) override { steps.emplace_back("grab"); }
  void OnBeginDrag(const PointerEvent& event) override {
    steps.emplace_back("begin");
    // The drag must begin strictly beyond the threshold, measured in a straight line from where
    // the press began.
    EXPECT_GT(Length(event.position - event.pressPosition), PointerRouter::kDragThreshold);
  }
  void OnDrag(const PointerEvent&) override { steps.emplace_back("drag"); }
  void OnEndDrag(const PointerEvent&) override { steps.emplace_back("end"); }
};

TEST_F(PointerRouterTest, AMoveOfMoreThanTwentyUnitsHandsThePressToTheNearestDragHandler) {
  SceneObject& root = Build(R"(<Node size="400,400"><Graphic name="row" size="200,100"/></Node>)");
  // The outer node has no graphic. It is reached through its child row, which handles presses but
  // not drags, so the search for a drag handler goes on up to the parent.
  auto& outer = root.Add<DragRecorder>();
  auto& row = root.At("row").Add<PressRecorder>();

  Pointer(PointerPhase::Move, {0, 0});
  // The steps end at 10, 20, 30 and 40 units. Twenty is not more than the threshold, so the drag
  // begins at 30, and the two drag calls belong to 30 and 40.
  Drag({0, 0}, {0, 40}, 4);  // the third step goes past twenty units
  // Outside both objects, as the outer one ends at 200, so both hear the pointer leave.
  Pointer(PointerPhase::Move, {300, 300});
  StepFrames();

  // The row hears the press, and the outer object alone the drag; hovering reaches both.
  EXPECT_THAT(row.steps, ElementsAre("enter", "down", "up", "leave"));
  // The release still lies over the row, which reaches up to y 50, but the row got no click
  // because the drag had taken over the press.
  EXPECT_THAT(outer.steps, ElementsAre("enter", "grab", "begin", "drag", "drag", "end", "leave"));
}

TEST_F(PointerRouterTest, KeysAndPressesCountForTheOneFrameInWhichTheyHappen) {
  Key(Key::Back, true);
  StepFrames();
  EXPECT_TRUE(input.BackPressed());
  EXPECT_FALSE(input.BackReleased());
  // A frame without new input clears the pressed flag, although the key is still held down.
  StepFrames();
  EXPECT_FALSE(input.BackPressed());
  Key(Key::Back, false);
  StepFrames();
  EXPECT_TRUE(input.BackReleased());
  StepFrames();
  EXPECT_FALSE(input.BackReleased());

  // A press and release that arrive between two frames must both show in the next one, or a quick
  // tap would be lost. The touch count is already 0 by then.
  Key(Key::Back, true);
  Key(Key::Back, false);
  Pointer(PointerPhase::Down, {10, 20});
  Pointer(PointerPhase::Up, {10, 20});
  StepFrames();
  EXPECT_TRUE(input.BackPressed() && input.BackReleased());
  EXPECT_TRUE(input.PointerPressed() && input.PointerReleased());
  EXPECT_EQ(input.PointerPosition(), Screen({10, 20}));
  EXPECT_EQ(input.TouchCount(), 0);
}

// The web view times its page by the app's pauses, and the socket tells the server whether the app is in
// front.
TEST_F(PointerRouterTest, FocusAndPauseHandlersHearEachChangeOnce) {
  std::vector<std::string> heard;
  subscriptions.push_back(
      input.OnFocusChanged([&](bool focused) { heard.push_back(focused ? "front" : "behind"); }));
  subscriptions.push_back(
      input.OnPauseChanged([&](bool paused) { heard.push_back(paused ? "paused" : "resumed"); }));
  input.Push(FocusInput{.focused = false});
  // Repeats the state that the line before has set, so it must not be heard a second time.
  input.Push(FocusInput{.focused = false});
  input.Push(PauseInput{.paused = true});
  StepFrames();
  EXPECT_FALSE(input.HasFocus());
  EXPECT_TRUE(input.IsPaused());
  // The app is already paused, so of these three inputs just the last two are changes, and they
  // are heard in the order pushed.
  input.Push(PauseInput{.paused = true});
  input.Push(PauseInput{.paused = false});
  input.Push(FocusInput{.focused = true});
  StepFrames();
  EXPECT_THAT(heard, ElementsAre("behind", "paused", "resumed", "front"));
  EXPECT_TRUE(input.HasFocus());

  // Ends the subscriptions, so the pause below leaves the list at four. The handlers refer to the
  // local list, while the subscriptions belong to the fixture and outlive it, so they may not
  // stay.
  subscriptions.clear();
  input.Push(PauseInput{.paused = true});
  StepFrames();
  EXPECT_EQ(heard.size(), 4u);
}

TEST_F(PointerRouterTest, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
  SceneObject& root = Build(R"(
    <Node stretch="0">
      <Graphic name="a" pos="-200,0" size="100,100"><Add type="Button"/></Graphic>
      <Graphic name="b" pos="200,0" size="100,100"><Add type="Button"/></Graphic>
    </Node>)");
  CountClicks(root);
  // With multi-touch off, finger 1 is ignored on b both down and up, and a alone is clicked. With
  // it on, both are clicked, which makes two for a and one for b.
  for (const bool multiTouch : {false, true}) {
    input.SetMultiTouchEnabled(multiTouch);
    Pointer(PointerPhase::Down, {-200, 0}, 0);
    Pointer(PointerPhase::Down, {200, 0}, 1);
    StepFrames();
    EXPECT_EQ(input.TouchCount(), multiTouch ? 2 : 1);
    Pointer(PointerPhase::Up, {200, 0}, 1);
    Pointer(PointerPhase::Up, {-200, 0}, 0);
    StepFrames();
    EXPECT_EQ(input.TouchCount(), 0);
  }
  EXPECT_THAT(clicks, ElementsAre(Pair("a", 2), Pair("b", 1)));
}

TEST_F(PointerRouterTest, DestroyingControlsInTheMiddleOfAPressOrADragIsClean) {
  const char* const layout = R"(
    <Node name="list" size="600,400">
      <Add type="ScrollView"/>
      <Node name="Viewport" stretch="0">
        <Node name="Content" anchor="0,1,1,1" pivot="top" size="0,1200">
          <Graphic name="row" anchor="top" pivot="top" size="600,200"><Add type="Button"/></Graphic>
        </Node>
      </Node>
    </Node>)";
  // Destroyed after the press, after the drag began, and by its own click handler.
  for (int when = 0; when < 3; ++when) {
    SceneObject& root = Build(layout);
    Button& row = root.Get<Button>("Viewport/Content/row");
    // The handler destroys the object that holds its own button, while the click is still being
    // delivered. Only round 2 gets that far.
    Subscription ending = row.OnClick([&root] { root.Destroy(); });
    Pointer(PointerPhase::Down, {0, 100});
    // Released in the same frame as the press and at the same point, so this round clicks and
    // never drags.
    if (when == 2) Pointer(PointerPhase::Up, {0, 100});
    StepFrames();
    if (when == 0) root.Destroy();
    // Moves 50 units from the press, well past the drag threshold, so in round 1 the list is
    // destroyed in the middle of a drag.
    Pointer(PointerPhase::Move, {0, 150});
    StepFrames();
    if (when == 1) root.Destroy();
    // The rest of the gesture is sent even though its target is gone, and the router has to take
    // it without an error.
    Pointer(PointerPhase::Move, {0, 200});
    Pointer(PointerPhase::Up, {0, 200});
    StepFrames(3);
    // Also makes sure that the next round starts from an empty world.
    EXPECT_TRUE(world.Roots().empty()) << when;
  }
  EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace engine
