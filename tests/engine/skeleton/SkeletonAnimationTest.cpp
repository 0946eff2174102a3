/*
 * Checks the skeleton player on a small rig whose poses can be worked out by hand. The fixture
 * parses the rig, gives it to an object and logs completions and events as text; the tests then
 * set or queue clips on tracks, step the clock and compare poses and the order of the log. The
 * clock moves in whole frames of 1/60 s, so a step of 0.5 is 30 frames. Further tests feed the
 * parser broken text and play a sample skeleton from a layout.
 */
#include <gmock/gmock.h>

#include "engine/assets/AssetSource.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;

/// Two bones, a slot that carries a child of the layout, and clips of one second and a half.
constexpr std::string_view kRig = R"(
<Skeleton>
  <Bone name="root" pos="0,10"/>
  <Bone name="arm" parent="root" pos="100,0"/>
  <Slot name="hand" bone="arm" object="label" color="#FFFFFF80"/>
  <Animation name="swing">
    <Bone name="root">
      <Rotate><Key time="0" value="0"/><Key time="1" value="90"/></Rotate>
    </Bone>
    <Slot name="hand">
      <Attachment><Key time="0" value="on"/><Key time="0.5" value=""/></Attachment>
    </Slot>
    <Event time="0.25" name="tick" value="a"/>
  </Animation>
  <Animation name="rise" duration="0.5">
    <Bone name="arm">
      <Translate><Key time="0" value="0,0" curve="stepped"/><Key time="0.5" value="0,50"/></Translate>
      <Scale><Key time="0" value="1" curve="0.25,0.1,0.25,1"/><Key time="0.5" value="2,1"/></Scale>
    </Bone>
    <Slot name="hand">
      <Color><Key time="0" value="#FFFFFF00"/><Key time="0.5" value="#FFFFFFFF"/></Color>
    </Slot>
  </Animation>
</Skeleton>)";

class SkeletonAnimationTest : public EngineTest {
 protected:
  SkeletonAnimationTest() {
    SceneObject& object = world.Create("rig");
    // The child is made before the skeleton is set, because the slot "hand" carries an object
    // called "label".
    object.CreateChild("label");
    animation = &object.Add<SkeletonAnimation>();
    animation->SetSkeleton(SkeletonData::Parse("rig.skeleton", kRig));
    // Completions are logged like "complete swing" and events as name, value and clip, like "tick
    // a swing"; the tests compare these exact texts.
    Life().Hold(animation->OnComplete(
        [this](const TrackEntry& entry) { log.push_back("complete " + entry.Name()); }));
    Life().Hold(animation->OnEvent([this](const TrackEntry& entry, const SkeletonEvent& event) {
      log.push_back(event.name + " " + event.value + " " + entry.Name());
    }));
  }

  Lifetime& Life() { return life; }

  // Holds the connections of the fixture and the tests. As a member of the derived class it ends
  // before the engine in the base does.
  Lifetime life;
  SkeletonAnimation* animation = nullptr;
  std::vector<std::string> log;
};

TEST_F(SkeletonAnimationTest, PlaysKeysThroughTheBoneTreeAndCompletesOnce) {
  animation->SetAnimation(0, "swing", false);
  // The first pose applies at once, without a frame: the root's (0, 10) plus the arm's (100, 0).
  EXPECT_EQ(animation->BonePosition("arm"), Vec2(100, 10));
  EXPECT_EQ(animation->Attachment("hand"), "on");
  Step(0.5);
  // The root has turned 45 degrees and takes the arm with it.
  EXPECT_THAT(animation->BonePosition("arm").x, FloatNear(70.71f, 0.01f));
  // 100 * sin 45 = 70.71, plus the root's own 10.
  EXPECT_THAT(animation->BonePosition("arm").y, FloatNear(80.71f, 0.01f));
  EXPECT_EQ(animation->Attachment("hand"), "");
  EXPECT_FALSE(animation->SlotObject("hand")->IsActiveSelf());
  Step(1);
  // 1.5 s have passed in a clip whose last key is at 1 s, so the time beyond the end brings no
  // second completion.
  EXPECT_THAT(log, ElementsAre("tick a swing", "complete swing"));
  EXPECT_THAT(animation->BonePosition("arm").x, FloatNear(0, 0.01f));  // It holds its last pose.

  // Clearing returns the bones and slots to the rig's own pose instead of leaving the last one.
  animation->ClearTracks();
  EXPECT_EQ(animation->BonePosition("arm"), Vec2(100, 10));
  EXPECT_EQ(animation->Attachment("hand"), "shown");  // A carried object shows unless a key hides it.
  EXPECT_TRUE(animation->SlotObject("hand")->IsActiveSelf());
  EXPECT_EQ(animation->Current(0).Get(), nullptr);
}

TEST_F(SkeletonAnimationTest, LoopsCompleteEachTimeAndQueuedEntriesFollowByTheirDelay) {
  animation->SetAnimation(0, "rise", true);
  animation->AddAnimation(0, "swing", false, 1.2f);  // 1.2 s after "rise" began.
  Step(1.1);
  // Rounds of 0.5 s have ended at 0.5 and 1.0.
  EXPECT_THAT(log, ElementsAre("complete rise", "complete rise"));
  Step(0.2);
  EXPECT_EQ(animation->Current(0)->Name(), "swing");
  // 1.1 + 0.2 - 1.2 = 0.1, and the tolerance leaves room for one frame.
  EXPECT_THAT(animation->Current(0)->Time(), FloatNear(0.1f, 0.02f));
  Step(1);
  // The third round of "rise" was cut off at 1.2 s and so adds no completion.
  EXPECT_THAT(log, ElementsAre("complete rise", "complete rise", "tick a swing", "complete swing"));

  // With no delay the next one starts where the last ends; an empty track waits for its delay.
  log.clear();
  animation->SetAnimation(0, "rise", false);
  animation->AddAnimation(0, "swing", false);
  animation->AddAnimation(1, "rise", false, 0.3f);
  Step(0.25);
  // A waiting entry is already the current one, with a time that counts up to zero: 0.25 - 0.3 =
  // -0.05.
  EXPECT_LT(animation->Current(1)->Time(), 0);
  Step(0.5);
  EXPECT_EQ(animation->Current(0)->Name(), "swing");
  // At 0.75 s "swing" is 0.25 s in and reaches its tick. On track 1 "rise" is only at 0.45 of its
  // 0.5 s, so the one completion comes from track 0.
  EXPECT_THAT(log, ElementsAre("complete rise", "tick a swing"));
}

TEST_F(SkeletonAnimationTest, CurvesColoursAndAHigherTrackWin) {
  animation->SetAnimation(0, "swing", true);
  // The higher track changes just what its clip has keys for, so the turn that "swing" gives the
  // root stays visible below it.
  animation->SetAnimation(1, "rise", false);
  Step(0.25);
  // Stepped: the arm stays down until the next key, turned 22.5 degrees with the root; the colour fades in.
  EXPECT_THAT(animation->BonePosition("arm").x, FloatNear(92.39f, 0.01f));
  // 10 + 100 * sin 22.5 = 48.27; a blended translation would already have lifted the arm further.
  EXPECT_THAT(animation->BonePosition("arm").y, FloatNear(48.27f, 0.01f));
  EXPECT_THAT(animation->SlotColor("hand").a, FloatNear(0.5f, 0.01f));
  EXPECT_THAT(animation->SlotObject("hand")->Get<CanvasGroup>().Alpha(), FloatNear(0.5f, 0.01f));
  // The carried object takes on the scale of its bone, which goes from 1 to 2 along x.
  const float halfWay = animation->SlotObject("hand")->GetTransform().LocalScale().x;
  EXPECT_GT(halfWay, 1.5f);  // The Bezier eases out: past half of the way at half of the time.
  EXPECT_LT(halfWay, 2);
  Step(0.25);
  EXPECT_THAT(animation->SlotObject("hand")->GetTransform().LocalScale().x, FloatNear(2, 0.001f));
}

TEST_F(SkeletonAnimationTest, ATimeScaleOfZeroFreezesItAndOneResumesIt) {
  animation->SetAnimation(0, "swing", false);
  Step(0.2);
  animation->SetTimeScale(0);
  // 0.2 s is short of the tick at 0.25, so nothing may be logged while the clip stands still.
  const Vec2 frozen = animation->BonePosition("arm");
  Step(3);
  EXPECT_EQ(animation->BonePosition("arm"), frozen);
  EXPECT_TRUE(log.empty());
  animation->SetTimeScale(1);
  Step(0.8);
  // 0.2 + 0.8 reaches the end at 1 s; the 3 frozen seconds do not count.
  EXPECT_THAT(log, ElementsAre("tick a swing", "complete swing"));
}

TEST_F(SkeletonAnimationTest, ACallbackMayReplaceTheEntryItHears) {
  Life().Hold(animation->OnComplete([this](const TrackEntry& entry) {
    // Without the check of the name, the end of "swing" would set "swing" again.
    if (entry.Name() == "rise") animation->SetAnimation(0, "swing", false);
  }));
  animation->SetAnimation(0, "rise", true);
  // The first round of "rise" ends at 0.5, and the entry is replaced while the player is still
  // reporting that. The looping entry must not come back afterwards.
  Step(0.6);
  EXPECT_EQ(animation->Current(0)->Name(), "swing");
  // An unknown clip is refused by the call itself, not in a later frame.
  EXPECT_THROW(animation->SetAnimation(0, "fly", false), std::runtime_error);
}

TEST_F(SkeletonAnimationTest, ABrokenFileNamesItsLine) {
  // Gives the error's text, or "parsed" when nothing was thrown, so that a missing error fails the
  // match with a readable value.
  const auto parse = [](std::string_view text) {
    try {
      SkeletonData::Parse("bad.skeleton", text);
    } catch (const AssetError& error) {
      return std::string(error.what());
    }
    return std::string("parsed");
  };
  // Bone "c" is never declared, and the third line is the one that refers to it.
  EXPECT_THAT(parse("<Skeleton>\n<Bone name='a'/>\n<Bone name='b' parent='c'/>\n</Skeleton>"),
              HasSubstr("bad.skeleton:3"));
  EXPECT_THAT(
      parse("<Skeleton><Bone name='a'/><Animation name='x'><Bone name='a'><Rotate>"
            "<Key time='1' value='2'/><Key time='0.5' value='1'/></Rotate></Bone></Animation></Skeleton>"),
      HasSubstr("goes back in time"));
  // A colour name is not accepted, and the message tells which form is.
  EXPECT_THAT(parse("<Skeleton><Bone name='a'/><Slot name='s' bone='a'/><Animation name='x'><Slot name='s'>"
                    "<Color><Key value='red'/></Color></Slot></Animation></Skeleton>"),
              HasSubstr("#RRGGBB"));
}

TEST_F(SkeletonAnimationTest, TheSampleStarLandsWithABurstFromALayout) {
  SceneObject& star = Build(
      R"(<Node><Add type="SkeletonAnimation" skeleton="star_land" animation="land" loop="false"/></Node>)");
  auto& player = star.Get<SkeletonAnimation>();
  std::vector<std::string> heard;
  // The layout has already started the clip, but no frame has been stepped, so the listeners miss
  // nothing.
  Life().Hold(
      player.OnEvent([&](const TrackEntry&, const SkeletonEvent& event) { heard.push_back(event.name); }));
  Life().Hold(player.OnComplete([&](const TrackEntry& entry) { heard.push_back("done " + entry.Name()); }));
  EXPECT_GT(player.BonePosition("star").y, 500);
  EXPECT_FALSE(player.SlotObject("rays")->IsActiveSelf());
  Step(0.4);
  EXPECT_THAT(heard, ElementsAre("land"));
  EXPECT_TRUE(player.SlotObject("rays")->IsActiveSelf());
  // The layout gives the node no child, so the object and the image for this slot come from the
  // player.
  EXPECT_EQ(player.SlotObject("rays")->Get<Image>().GetSprite()->Name(), "rays");
  Step(0.6);
  EXPECT_THAT(heard, ElementsAre("land", "done land"));
  EXPECT_EQ(player.BonePosition("star"), Vec2(0, 0));
  EXPECT_FALSE(player.SlotObject("rays")->IsActiveSelf());

  // Shown again, the effect plays from its start.
  star.SetActive(false);
  star.SetActive(true);
  // Read before any step, so showing the object must itself put the rig back into its first pose.
  EXPECT_GT(player.BonePosition("star").y, 500);
  Step(1);
  // The same listeners hear the second run, so hiding the object does not drop its connections.
  EXPECT_THAT(heard, ElementsAre("land", "done land", "land", "done land"));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine
