/*
 * Runs a small framework from a launcher scene and checks the order in which its components step
 * and shut down, and what survives a restart or a quit. The components and handlers append to one
 * shared list, notes, which the tests clear before the frames that they examine. Static flags tell
 * a component to restart or to take in a reply during its next step.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "framework/base/BaseComponent.h"
#include "framework/base/ShutDownEventArgs.h"
#include "framework/event/EventComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PingEvent final : public PayloadEvent<PingEvent> {};

// Global because a restart replaces the components that write to it; the fixture's constructor
// empties it for each test.
std::vector<std::string> notes;

/// Steps first, and shuts the framework down from inside its step when asked to.
class Restarter final : public FrameworkComponent {
 public:
  Restarter() : FrameworkComponent(StepOrder::StateMachines) {}

  // Static so that a test can set it without holding the component, which the scene creates anew
  // on a restart.
  static inline bool restartNow = false;

 private:
  void OnCreate() override {
    // Life holds the subscription, and the task below, so both should end with this component; the
    // restart test checks that neither reaches the new run.
    Life().Hold(Events().Subscribe<PingEvent>([] { notes.emplace_back("ping"); }));
    Life().Run(Later());
  }
  void OnStep(float, float) override {
    notes.emplace_back("restarter step");
    // The flag is cleared before the shutdown; left set, it would make the new run's Restarter
    // restart again in its first step.
    if (!std::exchange(restartNow, false)) return;
    // Fired right before the shutdown, so the event is still queued when the framework goes and
    // must never be delivered.
    Events().Fire(this, PingEvent::Create());
    Framework::Shutdown(ShutdownType::Restart);
    // Shutdown returns into the step that called it, so this note still gets written, after those
    // of the components' shutdowns.
    notes.emplace_back("after shutdown");
  }
  void OnShutdown() override { notes.emplace_back("restarter shutdown"); }
  engine::Task<> Later() {
    co_await engine::Delay(1);
    notes.emplace_back("task");
  }
};

/// Steps last.
class Recorder final : public FrameworkComponent {
 private:
  void OnStep(float, float) override { notes.emplace_back("recorder step"); }
  void OnShutdown() override { notes.emplace_back("recorder shutdown"); }
};

/// Takes in a reply in its step, as the web-request queue does, and fires it as an event.
class Receiver final : public FrameworkComponent {
 public:
  Receiver() : FrameworkComponent(StepOrder::Traffic) {}

  static inline bool replyArrived = false;

 private:
  void OnStep(float, float) override {
    notes.emplace_back("receiver step");
    if (std::exchange(replyArrived, false)) Events().Fire(this, PingEvent::Create());
  }
  void OnShutdown() override { notes.emplace_back("receiver shutdown"); }
};

class ShutdownTest : public FrameworkTest {
 protected:
  ShutdownTest() {
    notes.clear();
    registry.Add<BaseComponent, EventComponent, Restarter, Recorder, Receiver>();
    // The layout lists the components out of step order: Recorder comes before Receiver here but
    // steps last. The orders checked in the tests therefore come from the step order, not from the
    // layout.
    WriteAsset("Scenes/Launcher.scene", R"(
      <Node name="Framework">
        <Add type="BaseComponent" launcher="Scenes/Launcher.scene"/>
        <Add type="Recorder"/>
        <Add type="EventComponent"/>
        <Add type="Restarter"/>
        <Add type="Receiver"/>
      </Node>)");
    world.LoadScene("Scenes/Launcher.scene");
    StepFrames();  // The scene is built at the end of this frame.
  }
};

TEST_F(ShutdownTest, ComponentsStepInStepOrderAndTheBaseSpeedsAndPausesTheGame) {
  StepFrames();
  EXPECT_THAT(notes, ElementsAre("receiver step", "restarter step", "recorder step"));

  // A reply taken in is delivered, and seen by the state machines, in the frame that it arrives in.
  Receiver::replyArrived = true;
  notes.clear();
  StepFrames();
  // The ping lands between the two steps because the event component delivers its queue after
  // Receiver's step and before Restarter's.
  EXPECT_THAT(notes, ElementsAre("receiver step", "ping", "restarter step", "recorder step"));

  BaseComponent& base = Framework::Get<BaseComponent>();
  base.SetGameSpeed(2);
  base.PauseGame();
  EXPECT_TRUE(base.IsGamePaused());
  StepFrames();
  EXPECT_EQ(engine::Time().delta, 0);
  base.ResumeGame();
  // Pausing keeps the chosen speed: the frame's delta goes from 0 while paused to twice the frame
  // time after resuming.
  EXPECT_EQ(base.GameSpeed(), 2);
  StepFrames();
  EXPECT_FLOAT_EQ(engine::Time().delta, static_cast<float>(2 * kFrame));
}

TEST_F(ShutdownTest, RestartingMidStepLeavesNothingAnsweringAndTheLauncherSceneComesBack) {
  const engine::Handle<engine::SceneObject> oldScene = world.FindByName("Framework");
  const engine::Handle<BaseComponent> oldBase = Framework::Get<BaseComponent>();
  // Gives the old run a state that the new one must not inherit; the speed of 1 checked below
  // would show a leftover pause.
  Framework::Get<BaseComponent>().PauseGame();
  Restarter::restartNow = true;
  notes.clear();

  // Recorder has no step note in this frame: it would step after Restarter, but the framework is
  // already shut down by then.
  StepFrames();
  // The state machines step after the services, but leave before them.
  EXPECT_THAT(notes, ElementsAre("receiver step", "restarter step", "restarter shutdown", "receiver shutdown",
                                 "recorder shutdown", "after shutdown"));
  EXPECT_FALSE(oldScene) << "the old launcher scene is still there";

  // The new run: a fresh framework at normal speed, and none of the old run's event, task or handler.
  notes.clear();
  // Long enough for the delay of 1 in Later to end. A task surviving from the old run would add a
  // second "task" note.
  Step(2);
  ASSERT_NE(Framework::Find<BaseComponent>(), nullptr);
  EXPECT_NE(Framework::Find<BaseComponent>(), oldBase.Get());
  EXPECT_EQ(Framework::Get<BaseComponent>().GameSpeed(), 1);
  EXPECT_THAT(notes, ::testing::Not(::testing::Contains("ping")));
  EXPECT_EQ(std::count(notes.begin(), notes.end(), "task"), 1) << "only the new run's task ends";
  EXPECT_EQ(world.Roots().size(), 1u);
  EXPECT_THAT(logged, IsEmpty());
}

TEST_F(ShutdownTest, TheShutdownEventRestartsFromItsHandlerAndDropsWhatWasQueuedAfterIt) {
  const engine::Handle<EventComponent> oldEvents = Framework::Get<EventComponent>();
  // The handler is held by the very event component that the restart removes, so the shutdown
  // happens while that component is delivering events.
  oldEvents->Life().Hold(Events().Subscribe<ShutDownEventArgs>([] {
    notes.emplace_back("restart");
    Framework::Shutdown(ShutdownType::Restart);
  }));
  Events().Fire(nullptr, ShutDownEventArgs::Create());
  // Queued behind the shutdown event, so it is dropped with the old queue: neither frame below
  // notes a ping.
  Events().Fire(nullptr, PingEvent::Create());
  notes.clear();

  StepFrames();
  // The restart comes during event delivery, before the state machines' turn, so neither Restarter
  // nor Recorder steps in this frame.
  EXPECT_THAT(notes, ElementsAre("receiver step", "restart", "restarter shutdown", "receiver shutdown",
                                 "recorder shutdown"));
  EXPECT_FALSE(oldEvents);
  notes.clear();
  StepFrames();
  EXPECT_THAT(notes, ElementsAre("receiver step", "restarter step", "recorder step"))
      << "the new run steps, and hears no ping";
}

TEST_F(ShutdownTest, ASecondRestartInTheSameFrameAsksForTheSameScene) {
  Framework::Shutdown(ShutdownType::Restart);
  // The second call finds the components already gone. It must neither quit the engine nor load
  // the scene twice, hence the single root below.
  Framework::Shutdown(ShutdownType::Restart);
  StepFrames(2);
  EXPECT_FALSE(engine.IsQuitting());
  EXPECT_NE(Framework::Find<BaseComponent>(), nullptr);
  EXPECT_EQ(world.Roots().size(), 1u);
}

TEST_F(ShutdownTest, QuittingForgetsTheComponentsAndEndsTheEngine) {
  Framework::Shutdown(ShutdownType::Quit);
  EXPECT_TRUE(engine.IsQuitting());
  // Quitting takes effect at once, before another frame: Find answers null and Events throws. The
  // frame stepped afterwards reaches no component.
  EXPECT_EQ(Framework::Find<EventComponent>(), nullptr);
  EXPECT_THROW(Events(), std::logic_error);
  notes.clear();
  StepFrames();
  EXPECT_THAT(notes, IsEmpty());
}

}  // namespace
}  // namespace framework
