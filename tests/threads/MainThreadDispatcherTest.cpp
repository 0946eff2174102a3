// Actions queued from other threads run on the main thread, in order, and may queue more.
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "app/utility/MainThreadDispatcher.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

// Runs a MainThreadDispatcher inside an engine that is stepped by hand, and checks when, where and
// in what order queued actions run. StepFrame advances the clock by a sixtieth of a second and
// steps the engine; queued actions run only in such a step, on the test's thread, so what they
// touch needs no lock. An action queued by a running action waits for the following step.
class MainThreadDispatcherTest : public ::testing::Test {
 protected:
  ~MainThreadDispatcherTest() override { engine.GetWorld().Clear(); }

  void StepFrame() {
    clock.Advance(1.0 / 60);
    engine.Step();
  }

  tests::TempDir folder;
  core::SteppedClock clock;
  core::Random random{1};
  engine::Engine engine{clock, random, {.assetFolder = folder.Path(), .dataFolder = folder.Path()}};
  // Members are built in the order of declaration, so this must stay below the engine whose world
  // it is created in.
  MainThreadDispatcher& dispatcher = engine.GetWorld().Create("Extension").Add<MainThreadDispatcher>();
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(MainThreadDispatcherTest, AnActionFromAnotherThreadMayQueueAnotherThatRunsInTheNextUpdate) {
  std::vector<std::string> ran;
  std::vector<std::thread::id> threads;
  std::thread worker([&] {
    MainThreadDispatcher::Instance().Enqueue([&] {
      ran.emplace_back("first");
      threads.push_back(std::this_thread::get_id());
      MainThreadDispatcher::Instance().Enqueue([&] {
        ran.emplace_back("second");
        threads.push_back(std::this_thread::get_id());
      });
    });
  });
  worker.join();
  // The worker has finished queuing, yet nothing has run: Enqueue only stores the action.
  EXPECT_TRUE(ran.empty());

  StepFrame();
  EXPECT_THAT(ran, ::testing::ElementsAre("first"));
  StepFrame();
  EXPECT_THAT(ran, ::testing::ElementsAre("first", "second"));
  EXPECT_THAT(threads, ::testing::Each(mainThread));
}

TEST_F(MainThreadDispatcherTest, AnActionMayWaitForAThreadThatIsQueuing) {
  bool queued = false;
  dispatcher.Enqueue([&] {
    // If the dispatcher held its queue's lock while running an action, this Enqueue would wait for
    // the lock and the join for the helper, and the frame would never end.
    std::thread helper([&] { dispatcher.Enqueue([&] { queued = true; }); });
    helper.join();
  });
  StepFrame();
  EXPECT_FALSE(queued);
  StepFrame();
  EXPECT_TRUE(queued);
}

TEST_F(MainThreadDispatcherTest, ActionsOfSeveralThreadsKeepTheirOrderAndAFailingOneStopsNoOther) {
  constexpr int kEach = 500;
  std::vector<int> fromA;
  std::vector<int> fromB;
  std::atomic<int> done = 0;
  const auto produce = [&](std::vector<int>& into) {
    for (int i = 0; i < kEach; ++i) {
      dispatcher.Enqueue([&into, i] { into.push_back(i); });
      // One throwing action per thread, right after value 250; the values from 251 on must still
      // arrive.
      if (i == kEach / 2) dispatcher.Enqueue([] { throw std::runtime_error("a broken action"); });
    }
    // Raised only after the thread's last Enqueue, so once it reads 2 nothing more will be queued.
    ++done;
  };
  std::thread a(produce, std::ref(fromA));
  std::thread b(produce, std::ref(fromB));
  while (done < 2) StepFrame();
  a.join();
  b.join();
  // The last actions may have been queued after the final step of the loop had taken its share;
  // this step runs them.
  StepFrame();

  ASSERT_EQ(fromA.size(), static_cast<std::size_t>(kEach));
  ASSERT_EQ(fromB.size(), static_cast<std::size_t>(kEach));
  for (int i = 0; i < kEach; ++i) {
    // Order is promised within each thread alone; how the two threads' actions interleave is left
    // open.
    EXPECT_EQ(fromA[i], i);
    EXPECT_EQ(fromB[i], i);
  }
}

TEST(MainThreadDispatcherInstanceTest, IsAnErrorWithoutADispatcher) {
  EXPECT_THROW(MainThreadDispatcher::Instance(), std::logic_error);
}

}  // namespace
}  // namespace app
