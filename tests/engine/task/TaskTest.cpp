/*
 * Runs coroutine tasks on a stepped engine and checks when they resume, what ends them and where
 * their errors go. Tests start tasks through a Lifetime, let frames pass, then read the notes the
 * tasks left. Signals are tested here too, because a Lifetime also holds their subscriptions.
 */
#include <gmock/gmock.h>

#include "engine/task/Scheduler.h"
#include "engine/task/Signal.h"
#include "engine/task/Task.h"
#include "tests/engine/support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class TaskTest : public EngineTest {
 protected:
  Task<int> AnswerAfter(double seconds) {
    co_await Delay(seconds);
    co_return 42;
  }

  // A 42 in the notes proves that the delay ended and that the inner task handed its result to the
  // outer one.
  Task<> Note(double seconds) { notes.push_back(co_await AnswerAfter(seconds)); }

  std::vector<int> notes;
  Lifetime lifetime;
};

// Sixty frames make one second, so the note must be missing after frame 59 and there after frame
// 60.
TEST_F(TaskTest, ADelayEndsInItsExactFrame) {
  lifetime.Run(Note(1));
  StepFrames(59);
  EXPECT_TRUE(notes.empty());
  StepFrames(1);
  EXPECT_THAT(notes, ElementsAre(42));
  EXPECT_EQ(engine.GetScheduler().PendingCount(), 0u);
}

// The callback bound before End() must do nothing when called afterwards, and the first Note must
// never finish. Only the Note started after End() leaves its 42.
TEST_F(TaskTest, EndingALifetimeDropsWhatWasTiedToItAndLeavesItUsable) {
  const auto bound = lifetime.Bind([this] { notes.push_back(1); });
  lifetime.Run(Note(0.1));
  lifetime.End();
  lifetime.Run(Note(0.2));
  auto callback = bound;
  callback();
  Step(1);
  EXPECT_THAT(notes, ElementsAre(42));
}

TEST_F(TaskTest, ATaskThatEndsItsOwnLifetimeRunsOnToItsNextWait) {
  // Owner and log are parameters because a coroutine copies its parameters into its frame, while
  // captures would stay in the lambda object.
  const auto script = [](Lifetime* owner, std::vector<int>* log) -> Task<> {
    co_await NextFrame();
    owner->End();
    log->push_back(1);
    co_await NextFrame();
    log->push_back(2);
  };
  lifetime.Run(script(&lifetime, &notes));
  StepFrames(3);
  EXPECT_THAT(notes, ElementsAre(1));
}

// Emit() calls the handlers at once, so "bad handler" is reported before "bad task", which is
// thrown a frame later. The second handler and the other task still do their work.
TEST_F(TaskTest, AnErrorEndsItsTaskOrHandlerOnly) {
  const auto failing = []() -> Task<> {
    co_await NextFrame();
    throw std::runtime_error("bad task");
  };
  lifetime.Run(failing());
  lifetime.Run(Note(0.1));
  Signal<> signal;
  lifetime.Hold(signal.Connect([] { throw std::runtime_error("bad handler"); }));
  lifetime.Hold(signal.Connect([this] { notes.push_back(1); }));

  signal.Emit();
  Step(0.2);
  EXPECT_THAT(notes, ElementsAre(1, 42));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("bad handler"), HasSubstr("bad task")));
}

// The first handler destroys the signal in the middle of Emit(), which must then stop without
// calling the second handler.
TEST_F(TaskTest, AHandlerMayDestroyItsSignal) {
  auto signal = std::make_unique<Signal<>>();
  lifetime.Hold(signal->Connect([&] { signal.reset(); }));
  lifetime.Hold(signal->Connect([this] { notes.push_back(1); }));
  signal->Emit();
  EXPECT_TRUE(notes.empty());
}

TEST_F(TaskTest, NoTimePassesWhileTheEngineIsSuspended) {
  lifetime.Run(Note(0.5));
  engine.Suspend(world.Create("cover"));
  // These five seconds must not count: the delay of 0.5 ends only after 0.4 and 0.1 more.
  Step(5);
  engine.Resume();
  Step(0.4);
  EXPECT_TRUE(notes.empty());
  Step(0.1);
  EXPECT_THAT(notes, ElementsAre(42));
}

}  // namespace
}  // namespace engine
