/*
 * Plays tweens and sequences on a stepped engine and checks the values they write and the order of
 * their callbacks. Each tween belongs to a scene object, a component or a Lifetime, and ends when
 * that goes. Callbacks append to a log, which shows both what ran and in which order. A tween
 * count of zero at the end shows that finished and killed tweens are not kept.
 */
#include <gmock/gmock.h>

#include "engine/tween/Tweening.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

class TweenTest : public EngineTest {
 protected:
  Vec2 LocalOf(SceneObject& object) const { return object.GetTransform().LocalPosition(); }

  SceneObject& object = world.Create("moved");
  // Owns the delayed calls, value tweens and sequences that are not tied to a scene object.
  Lifetime life;
  std::vector<std::string> log;
};

TEST_F(TweenTest, AnEasedMoveReachesItsEndExactlyInItsLastFrame) {
  bool done = false;
  LocalMoveTo(object, {300, -120}, 1).SetEase(Ease::OutBack).OnComplete([&] { done = true; });
  StepFrames(30);
  // Half way along the curve it is already past the middle, and on no straight line's exact point.
  EXPECT_GT(LocalOf(object).x, 150);
  EXPECT_FALSE(done);
  StepFrames(30);
  // Compared without tolerance: OutBack overshoots on its way, but the last frame must land on the
  // end value itself.
  EXPECT_EQ(LocalOf(object), Vec2(300, -120));
  EXPECT_TRUE(done);
  EXPECT_EQ(engine.GetTweens().Count(), 0u);
}

TEST_F(TweenTest, ValuesAreReadWhenTheTweenBeginsAfterItsDelay) {
  // The delay and the duration add up, so this tween runs from 0.5 to 1.5 seconds.
  RotateTo(object, -1800, 1).SetEase(Ease::OutCirc).SetDelay(0.5f);
  object.GetTransform().SetLocalRotation(90);  // Moved after the tween was made, before it began.
  Step(0.5);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalRotation(), 90);
  // Half way through, the rotation has covered 0.866 of the way from 90 to -1800, which is about
  // -1547. Had the start been read when the tween was made, the value would differ.
  Step(0.5);
  // Circular ease-out at one half: sqrt(1 - 0.25).
  EXPECT_THAT(object.GetTransform().LocalRotation(), FloatNear(90 + (-1890) * std::sqrt(0.75f), 0.5f));
  Step(0.5);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalRotation(), -1800);

  // Relative ends add to the value at the start.
  ScaleTo(object, 0.5f, 0.2f).SetRelative();
  // The scale was 1 at the start, so a relative end of 0.5 gives 1.5.
  Step(0.2);
  EXPECT_EQ(object.GetTransform().LocalScale(), Vec2(1.5f));
}

TEST_F(TweenTest, ASequencePlaysItsPartsAndCallbacksInTimelineOrder) {
  Sequence sequence = NewSequence(object);
  // Join starts with the part before it, so the turn ends at 0.1 and the growth at 0.2. The
  // interval lasts until 0.3, where "paused" is logged. The move's own delay holds it until 0.4,
  // and it ends at 0.7. "early" is added last but runs first, as InsertCallback takes a time on
  // the timeline.
  sequence.Append(ScaleTo(object, 1.2f, 0.2f).OnComplete([&] { log.push_back("grown"); }))
      .Join(RotateTo(object, 15, 0.1f).OnComplete([&] { log.push_back("turned"); }))
      .AppendInterval(0.1f)
      .AppendCallback([&] { log.push_back("paused"); })
      .Append(LocalMoveTo(object, {0, 50}, 0.3f).SetDelay(0.1f))
      .InsertCallback(0.05f, [&] { log.push_back("early"); });
  sequence.OnComplete([&] { log.push_back("done"); }).OnKill([&] { log.push_back("killed"); });
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.7f);

  Step(0.35);
  EXPECT_THAT(log, ElementsAre("early", "turned", "grown", "paused"));
  EXPECT_EQ(LocalOf(object), Vec2(0, 0));  // Still in the moved tween's own delay.
  EXPECT_EQ(object.GetTransform().LocalScale(), Vec2(1.2f));
  Step(0.35);
  EXPECT_EQ(LocalOf(object), Vec2(0, 50));
  // The kill callback also runs when a sequence ends by itself, after the completion callback.
  EXPECT_THAT(log, ElementsAre("early", "turned", "grown", "paused", "done", "killed"));
}

TEST_F(TweenTest, ALoopingSequenceRestartsUntilKilledAndAYoyoComesBack) {
  Sequence wobble = NewSequence(object);
  // Insert places each part at a fixed time, so one loop lasts 0.5 seconds and repeats without
  // end.
  wobble.Insert(0, ScaleTo(object, 0.8f, 0.25f)).Insert(0.25f, ScaleTo(object, 1, 0.25f));
  wobble.InsertCallback(0.25f, [&] { log.push_back("half"); });
  wobble.SetLoops(-1);
  Step(1.1);
  // The callback falls at 0.25 and 0.75; the third would come at 1.25, after the 1.1 seconds
  // played.
  EXPECT_THAT(log, ElementsAre("half", "half"));
  EXPECT_TRUE(wobble.IsPlaying());
  wobble.Kill();
  StepFrames(1);
  EXPECT_FALSE(wobble.IsActive());
  EXPECT_EQ(engine.GetTweens().Count(), 0u);

  // The second loop runs backwards: at 0.75 seconds it is half way back, at 50, and at 1 second it
  // is at the start again.
  LocalMoveTo(object, {100, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Step(0.75);
  EXPECT_THAT(LocalOf(object).x, FloatNear(50, 0.01f));
  Step(0.25);
  EXPECT_EQ(LocalOf(object), Vec2(0, 0));
}

TEST_F(TweenTest, KillingStopsOrCompletesAndAKilledHandleDoesNothing) {
  Tween tween = LocalMoveTo(object, {100, 0}, 1).OnComplete([&] { log.push_back("complete"); });
  StepFrames(6);
  // Complete() writes the end value and calls OnComplete at once, without waiting for a frame.
  tween.Complete();
  EXPECT_EQ(LocalOf(object), Vec2(100, 0));
  EXPECT_THAT(log, ElementsAre("complete"));

  LocalMoveTo(object, {0, 0}, 1).OnComplete([&] { log.push_back("never"); });
  ScaleTo(object, 2, 1);
  StepFrames(6);
  // The count covers the move and the scale only, as the first tween has already ended. Killed
  // this way, they stay where they are and log no completion.
  EXPECT_EQ(KillTweensOf(object), 2);
  const Vec2 stopped = LocalOf(object);
  Step(1);
  EXPECT_EQ(LocalOf(object), stopped);
  // The handle's tween is long finished, so neither call may have an effect or log "complete" a
  // second time.
  tween.SetDelay(3).Kill(true);
  EXPECT_THAT(log, ElementsAre("complete"));

  // From inside its own callback: completing lands it at the end, and nothing overwrites that.
  Tween self = LocalMoveTo(object, {-50, 0}, 1).SetEase(Ease::Linear);
  // The tween completes while its own update is still running. That update must not write its
  // in-between value afterwards, and the second frame must not log "self" again.
  self.OnUpdate([&] { self.Complete(); });
  self.OnComplete([&] { log.push_back("self"); });
  StepFrames(2);
  EXPECT_EQ(LocalOf(object), Vec2(-50, 0));
  EXPECT_THAT(log, ElementsAre("complete", "self"));
  EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, ATweenWhoseObjectOrOwnerGoesEndsSilently) {
  SceneObject& doomed = world.Create("doomed");
  SceneObject& child = doomed.CreateChild("child");
  auto& graphic = child.Add<Graphic>();
  LocalMoveTo(doomed, {10, 10}, 1).OnComplete([&] { log.push_back("moved"); });
  FadeTo(graphic, 0, 1).OnKill([&] { log.push_back("faded"); });
  // The sequence belongs to the lifetime and not to the doomed object, so it outlives the object
  // that its first part scales.
  Sequence flight = NewSequence(life);
  flight.Append(ScaleTo(child, 3, 0.5f)).Append(LocalMoveTo(object, {5, 5}, 0.5f));
  flight.OnComplete([&] { log.push_back("landed"); });
  StepFrames(10);

  // Destroying the parent takes the child and its graphic along. Neither "moved" nor "faded" may
  // be logged: when the object is gone, even OnKill stays silent.
  doomed.Destroy();  // The sequence plays on for the part whose object is still there.
  Step(1);
  EXPECT_EQ(LocalOf(object), Vec2(5, 5));
  EXPECT_THAT(log, ElementsAre("landed"));

  DelayedCall(life, 0.5f, [&] { log.push_back("called"); });
  auto owner = std::make_unique<Lifetime>();
  DelayedCall(*owner, 0.5f, [&] { log.push_back("orphan"); });
  // The owner goes before the 0.5 seconds are over, so "orphan" must never be logged.
  owner.reset();
  Step(1);
  EXPECT_THAT(log, ElementsAre("landed", "called"));
  EXPECT_EQ(engine.GetTweens().Count(), 0u);
}

// Time scale zero stops game time only, so the call in real time runs and the other keeps its full
// 0.5 seconds. Suspending stops real time as well, except for objects under the overlay that was
// passed in.
TEST_F(TweenTest, RealTimeRunsWhileTheTimeScaleIsZeroAndNothingRunsWhileSuspended) {
  engine.SetTimeScale(0);
  DelayedCall(life, 0.5f, [&] { log.push_back("real"); }).SetRealTime();
  DelayedCall(life, 0.5f, [&] { log.push_back("game"); });
  Step(1);
  EXPECT_THAT(log, ElementsAre("real"));
  engine.SetTimeScale(1);

  SceneObject& overlay = world.Create("overlay");
  SceneObject& spinner = overlay.CreateChild("spinner");
  RotateTo(spinner, -360, 1).SetEase(Ease::Linear).SetRealTime();
  // Runs in real time but belongs to the lifetime, not the overlay, so it has to wait for
  // Resume().
  DelayedCall(life, 0.5f, [&] { log.push_back("later"); }).SetRealTime();
  engine.Suspend(overlay);
  Step(0.5);
  EXPECT_THAT(log, ElementsAre("real"));
  // Half a second of a linear turn of -360 in one second.
  EXPECT_THAT(spinner.GetTransform().LocalRotation(), FloatNear(-180, 0.5f));
  engine.Resume();
  Step(0.5);
  // Both waiting calls still had 0.5 seconds left when the engine was resumed.
  EXPECT_THAT(log, ElementsAre("real", "game", "later"));
}

TEST_F(TweenTest, AZeroTimeTweenLandsInTheNextUpdate) {
  LocalMoveTo(object, {40, 40}, 0);
  // Making the tween changes nothing yet, even with no duration; the value is written by the next
  // update.
  EXPECT_EQ(LocalOf(object), Vec2(0, 0));
  StepFrames(1);
  EXPECT_EQ(LocalOf(object), Vec2(40, 40));
}

TEST_F(TweenTest, PathsJumpsShakesAndPunchesEndWhereTheyShould) {
  object.GetTransform().SetWorldPosition({0, 0});
  // Holds the height (y) at each update.
  std::vector<float> xs;
  PathTo(object, {{100, 100}, {200, 0}}, 0.5f, PathShape::Curved).SetEase(Ease::Linear).OnUpdate([&] {
    xs.push_back(object.GetTransform().WorldPosition().y);
  });
  Step(0.5);
  EXPECT_EQ(object.GetTransform().WorldPosition(), Vec2(200, 0));
  // The path starts and ends at height 0, so a value near 100 is reached only by passing the
  // middle point.
  EXPECT_GT(*std::max_element(xs.begin(), xs.end()), 99);  // Through the middle point.

  float highest = 0;
  // Start and end are level at 0, so the highest y is the height of the jump itself. It is sampled
  // once a frame, hence the tolerance of 2.
  JumpTo(object, {0, 0}, 80, 2, 0.4f).OnUpdate([&] { highest = std::max(highest, LocalOf(object).y); });
  Step(0.4);
  EXPECT_EQ(object.GetTransform().WorldPosition(), Vec2(0, 0));
  EXPECT_THAT(highest, FloatNear(80, 2));

  object.GetTransform().SetLocalPosition({7, 7});
  float farthest = 0;
  // The shake must move the object noticeably, but never farther than its strength of 15, and
  // leave it exactly where it began.
  ShakePosition(object, 0.2f, {.strength = 15, .vibrato = 30}).OnUpdate([&] {
    farthest = std::max(farthest, Length(LocalOf(object) - Vec2(7, 7)));
  });
  PunchScale(object, {0.3f, 0.3f}, 0.3f, 4, 0.5f);
  Step(0.3);
  EXPECT_EQ(LocalOf(object), Vec2(7, 7));
  EXPECT_GT(farthest, 5);
  EXPECT_LE(farthest, 15.01f);
  EXPECT_EQ(object.GetTransform().LocalScale(), Vec2(1));
}

TEST_F(TweenTest, FadesColoursAndValuesReachTheirEnds) {
  auto& graphic = object.Add<Graphic>();
  auto& group = object.Add<CanvasGroup>();
  FadeTo(group, 0, 0.3f);
  // The alpha is tweened along with the colour, so it has to end at 0.5.
  ColorTo(graphic, Color{1, 0, 0, 0.5f}, 0.3f);
  float slider = 0;
  ValueTo(life, 0.f, 0.75f, 0.3f, [&](float value) { slider = value; }).SetEase(Ease::Linear);
  Step(0.15);
  // Linear, so half the time gives half of 0.75.
  EXPECT_THAT(slider, FloatNear(0.375f, 0.01f));
  Step(0.15);
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_EQ(graphic.GetColor(), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(slider, 0.75f);
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The loop relies on InOutBounce being the last ease; one declared after it would not be tested.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(Evaluate(ease, 0), 0) << i;
    EXPECT_EQ(Evaluate(ease, 1), 1) << i;
    // Just before the end the curve must already be close to 1, or the last frame would show a
    // jump.
    EXPECT_THAT(Evaluate(ease, 0.999f), FloatNear(1, 0.05f)) << i;
  }
  EXPECT_EQ(EaseByName("outBack"), Ease::OutBack);
  // An unknown name gives no value instead of falling back to some ease.
  EXPECT_EQ(EaseByName("sideways"), std::nullopt);
}

}  // namespace
}  // namespace engine
