/*
 * Tests the timer by stepping the engine's clock and watching what its two callbacks record. The
 * fixture counts completions, stores each reported time and keeps a handle to the timer's object,
 * so a test can tell an ended timer from a destroyed one. Steps usually stop 0.1 seconds before
 * the expected end and then pass it, which pins the moment of completion without depending on
 * exact frame times.
 */
#include <vector>

#include <gmock/gmock.h>

#include "app/utility/TimerUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/engine/support/EngineTest.h"

namespace app {
namespace {

class TimerUtilityTest : public engine::EngineTest {
 protected:
  // The callbacks capture this, so the timers are cleared while the counters and reports still
  // exist.
  ~TimerUtilityTest() override { world.Clear(); }

  /// A count-down as the game starts them: real time, not repeating, destroying its object when done.
  TimerUtility& CountDown(double seconds, bool destroyWhenDone = true) {
    TimerUtility& timer = TimerUtility::CreateTimer("CountDown");
    object = timer.Object();
    timer.StartTiming(
        seconds, true, [this] { ++completions; }, [this](double left) { reports.push_back(left); }, false,
        true, destroyWhenDone);
    return timer;
  }

  // A handle rather than a pointer, because it reads as null once the object is destroyed.
  engine::Handle<engine::SceneObject> object;
  std::vector<double> reports;
  int completions = 0;
};

TEST_F(TimerUtilityTest, ACountDownReportsWhatIsLeftThenCompletesOnceAndGoes) {
  CountDown(10);
  StepFrames();
  ASSERT_FALSE(reports.empty());
  EXPECT_NEAR(reports.front(), 10, 0.02);

  Step(9.9);
  EXPECT_EQ(completions, 0);
  Step(0.2);
  EXPECT_EQ(completions, 1);
  // The report of the last frame comes first, a moment below zero.
  EXPECT_LT(reports.back(), 0);
  EXPECT_GT(reports.back(), -0.02);
  // Strictly falling values also prove that no report is given twice.
  for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_LT(reports[i], reports[i - 1]);
  StepFrames();
  EXPECT_EQ(object.Get(), nullptr);

  const std::size_t seen = reports.size();
  Step(1);
  EXPECT_EQ(reports.size(), seen);
  EXPECT_EQ(completions, 1);
}

TEST_F(TimerUtilityTest, APauseDelaysTheEndByItsLengthAndAnEndedTimerIgnoresIt) {
  TimerUtility& timer = CountDown(10, /*destroyWhenDone=*/false);
  Step(3);
  timer.pauseTimer();
  const std::size_t seen = reports.size();
  Step(5);
  EXPECT_EQ(reports.size(), seen);
  EXPECT_NEAR(timer.GetTimeNow(), 7, 0.02);

  timer.connitueTimer();
  Step(6.9);
  EXPECT_EQ(completions, 0);
  Step(0.2);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(timer.IsEnded());
  StepFrames();
  EXPECT_NE(object.Get(), nullptr);

  timer.pauseTimer();
  EXPECT_FALSE(timer.IsPaused());
  timer.connitueTimer();
  EXPECT_FALSE(timer.IsRunning());
}

// If the call added a made-up pause, the end would move past the 2.1 seconds stepped in total.
TEST_F(TimerUtilityTest, ContinuingATimerThatWasNeverPausedChangesNothing) {
  TimerUtility& timer = CountDown(2);
  Step(1);
  timer.connitueTimer();
  Step(1.1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TimerUtilityTest, GameTimeStandsStillWhenTheGameIsPausedAndRealTimeDoesNot) {
  TimerUtility& game = TimerUtility::CreateTimer("Game");
  int gameDone = 0;
  game.StartTiming(
      1, true, [&] { ++gameDone; }, {}, false, /*isIgnoreTimeScale=*/false);
  CountDown(1);
  // With a scale of 0 only the timer that ignores the scale can end. The other has gained nothing
  // in those 2 seconds and needs its full second afterwards.
  engine.SetTimeScale(0);
  Step(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(gameDone, 0);
  engine.SetTimeScale(1);
  Step(1.1);
  EXPECT_EQ(gameDone, 1);
}

TEST_F(TimerUtilityTest, ARepeatingCountUpStartsAgainAfterEachEnd) {
  TimerUtility& timer = TimerUtility::CreateTimer("Repeat");
  timer.StartTiming(
      1, /*isDownNow=*/false, [this] { ++completions; }, [this](double gone) { reports.push_back(gone); },
      /*isRepeate=*/true);
  Step(3.1);
  EXPECT_EQ(completions, 3);
  EXPECT_TRUE(timer.IsRunning());
  // After 3.1 seconds the fourth round is about 0.1 in, so the count restarts at zero instead of
  // running on.
  EXPECT_GE(reports.back(), 0);
  EXPECT_LT(reports.back(), 0.2);
}

TEST_F(TimerUtilityTest, ARestartOrANewTargetCountsFromNow) {
  TimerUtility& timer = CountDown(10, /*destroyWhenDone=*/false);
  Step(4);
  timer.reStartTimer();
  Step(9.9);
  EXPECT_EQ(completions, 0);
  EXPECT_NEAR(timer.GetTimeNow(), 0.1, 0.02);
  // The new target also counts from this moment: although 9.9 seconds have gone by since the
  // restart, 3 more are needed.
  timer.changeTargetTime(3);
  Step(2.9);
  EXPECT_EQ(completions, 0);
  Step(0.2);
  EXPECT_EQ(completions, 1);
}

TEST(TimerUtilityFormatTest, WritesTheClockTextOfSeconds) {
  // Seconds are rounded with halves going to the even number, so 59.5 becomes "01:00" but 58.5
  // stays "00:58". Whole days are dropped: 90000 seconds are 25 hours and give "01:00:00". Hours
  // appear only when there are some.
  const std::vector<std::pair<double, std::string>> cases = {
      {3725, "01:02:05"},  {65, "01:05"},   {7, "00:07"},    {0, "00:00"},
      {90000, "01:00:00"}, {59.5, "01:00"}, {58.5, "00:58"}, {-0.01, "00:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimerUtility::FormatTime(seconds), text) << seconds;
}

}  // namespace
}  // namespace app
