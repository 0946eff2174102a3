/*
 * Destroys objects that still have work pending and checks that nothing of them runs afterwards.
 * Box leaves a task, a subscription and a queued event; Life() ties the first two to the
 * component, while the event waits in the queue with the Box as both sender and payload. One test
 * lets the event be delivered before the object goes, the other destroys the object first.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "framework/base/BaseComponent.h"
#include "framework/event/EventComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

using ::testing::ElementsAre;

class BoxEvent final : public PayloadEvent<BoxEvent> {};

/// Leaves a task, a subscription and an event pending, each pointing back into itself.
class Box final : public engine::Component {
 public:
  explicit Box(std::vector<std::string>& notes) : m_Notes(notes) {}

  void LeaveWorkPending() {
    Life().Hold(
        Events().Subscribe<BoxEvent>([this](const BoxEvent&) { m_Notes.push_back(m_Name + " heard"); }));
    Life().Run(Tick());
    Events().Fire(this, BoxEvent::Create(this));
  }

 private:
  engine::Task<> Tick() {
    co_await engine::Delay(0.5);
    // Both callbacks reach m_Name through this, so one that ran after the destruction would touch
    // freed memory.
    m_Notes.push_back(m_Name + " ticked");
  }

  std::vector<std::string>& m_Notes;
  std::string m_Name = "box";
};

class EventComponentTest : public FrameworkTest {
 protected:
  EventComponentTest() {
    engine::SceneObject& framework = world.Create("Framework");
    framework.Add<BaseComponent>();
    framework.Add<EventComponent>();
    StepFrames();
  }

  std::vector<std::string> notes;
};

TEST_F(EventComponentTest, DestroyingAnObjectWithATaskASubscriptionAndAPendingEventIsClean) {
  const engine::Handle<engine::SceneObject> object = world.Create("box");
  object->Add<Box>(notes).LeaveWorkPending();
  object->Destroy();
  StepFrames();  // The object goes at the end of this frame, after the event was delivered.
  EXPECT_THAT(notes, ElementsAre("box heard"));
  notes.clear();

  Events().Fire(nullptr, BoxEvent::Create());
  // One second is longer than the 0.5 that Tick waits, so a task still alive would tick here, and
  // a subscription still alive would hear the new event.
  Step(1);
  EXPECT_TRUE(notes.empty()) << "something of the destroyed object answered";
  EXPECT_FALSE(object);
  EXPECT_EQ(engine.GetScheduler().PendingCount(), 0u);
}

TEST_F(EventComponentTest, AnEventFiredBeforeDestructionReachesOthersWithoutItsGoneSender) {
  const engine::Handle<engine::SceneObject> object = world.Create("box");
  Box& box = object->Add<Box>(notes);
  // The start values are the opposite of what the checks expect, so they pass only if the handler
  // ran and saw both references emptied.
  UserData sender = "unset";
  bool payloadIsBox = true;
  int heard = 0;
  const auto watcher = Events().Subscribe<BoxEvent>([&](const BoxEvent& event) {
    ++heard;
    sender = event.Sender();
    payloadIsBox = event.userData.As<Box>() != nullptr;
  });
  Events().Fire(&box, BoxEvent::Create(&box));
  object->Destroy();
  world.EndFrame();  // Destroyed before the next dispatch.

  StepFrames();
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(payloadIsBox);
  EXPECT_FALSE(sender) << "a destroyed sender still compares as an object";
  EXPECT_TRUE(notes.empty());
}

}  // namespace
}  // namespace framework
