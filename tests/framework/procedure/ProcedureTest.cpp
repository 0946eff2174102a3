/*
 * Runs a chain of procedures built from scene XML, in which the first passes named values to the
 * second, the second waits for an event, and the third replaces the whole machine while it is
 * being entered. Each step adds to one shared list, and the long comparison at the end of the
 * first test fixes the complete order. Control moves on as frames are stepped, so the tests fire
 * an event, step, and then look at the current procedure.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/assets/AssetSource.h"
#include "engine/scene/SceneObject.h"
#include "framework/base/BaseComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework::procedure_test {

using ::testing::ElementsAre;

// Lives outside the fixture so that the procedures, which the framework creates, can reach it; the
// fixture clears it before each test.
std::vector<std::string> notes;

class GoEvent final : public PayloadEvent<GoEvent> {};

class ProcedureWait;
class ProcedureHandOver;
class ProcedureGame;

/// Hands two values to the next procedure.
class ProcedureBoot final : public Procedure {
  void OnInit(StateMachine&) override { notes.emplace_back("boot init"); }
  void OnEnter(StateMachine& owner) override {
    notes.emplace_back("boot enter");
    owner.SetData("Count", 3);
    // The value does not fit in 32 bits, and it is stored under its exact type: reading "Length"
    // as int throws.
    owner.SetData("Length", std::int64_t{5'000'000'000});
  }
  void OnUpdate(StateMachine& owner, float, float) override { owner.ChangeState<ProcedureWait>(); }
  void OnLeave(StateMachine&, bool isShutdown) override {
    notes.push_back(isShutdown ? "boot leave shutdown" : "boot leave");
  }
};

/// Takes the values, and goes on when an event says so; the event is heard only while it is current.
class ProcedureWait final : public Procedure {
  void OnEnter(StateMachine& owner) override {
    // The same procedure object may be entered again, so a flag left from an earlier stay must not
    // carry it straight on.
    m_Go = false;
    // TakeData removes "Count" from the machine while GetData leaves "Length" in it. The test
    // later finds the first gone and the second still there.
    notes.push_back("wait enter " + std::to_string(owner.TakeData<int>("Count")) + " " +
                    std::to_string(owner.GetData<std::int64_t>("Length")));
    Listen<GoEvent>([this](const GoEvent& event) {
      notes.push_back("go " + event.userData.Get<std::string>());
      m_Go = true;
    });
  }
  // The event handler only raises the flag, and the change itself is made from the update, where
  // the machine is at hand.
  void OnUpdate(StateMachine& owner, float, float) override {
    if (m_Go) owner.ChangeState<ProcedureHandOver>();
  }
  void OnLeave(StateMachine&, bool) override { notes.emplace_back("wait leave"); }

  bool m_Go = false;
};

/// Replaces the whole machine from inside its own entry, as the game's start does for the boot chain.
class ProcedureHandOver final : public Procedure {
  void OnEnter(StateMachine& owner) override {
    notes.push_back("hand over, has Count: " + std::to_string(owner.HasData("Count")));
    auto& procedures = Framework::Get<ProcedureComponent>();
    // Destroying the machine calls this procedure's own OnLeave and OnDestroy before returning,
    // and Start then enters the new one. This object must still be usable afterwards, as the last
    // note is added only then.
    procedures.DestroyMachine();
    procedures.Initialize<ProcedureGame>();
    procedures.Start<ProcedureGame>();
    notes.emplace_back("hand over done");
  }
  void OnLeave(StateMachine&, bool isShutdown) override {
    notes.push_back(isShutdown ? "hand over leave shutdown" : "hand over leave");
  }
  void OnDestroy(StateMachine&) override { notes.emplace_back("hand over destroy"); }
};

class ProcedureGame final : public Procedure {
  void OnEnter(StateMachine&) override { notes.emplace_back("game enter"); }
  void OnLeave(StateMachine&, bool isShutdown) override {
    notes.push_back(isShutdown ? "game leave shutdown" : "game leave");
  }
};

class ProcedureTest : public FrameworkTest {
 protected:
  ProcedureTest() {
    notes.clear();
    // The scene names procedures by text, so they have to be registered before Build reads it.
    // ProcedureGame is left out because it is started by its type.
    ProcedureComponent::Register<ProcedureBoot, ProcedureWait, ProcedureHandOver>();
    registry.Add<BaseComponent, EventComponent, ProcedureComponent>();
    Build(R"(
      <Node name="Framework">
        <Add type="BaseComponent"/>
        <Add type="EventComponent"/>
        <Add type="ProcedureComponent" procedures="ProcedureBoot ProcedureWait ProcedureHandOver"
             entrance="ProcedureBoot"/>
      </Node>)");
  }
};

TEST_F(ProcedureTest, AChainHandsItsNamedDataOnAndListensOnlyWhileCurrent) {
  StepFrames(3);
  ProcedureComponent& procedures = Framework::Get<ProcedureComponent>();
  EXPECT_EQ(procedures.CurrentName(), "ProcedureWait");
  EXPECT_FALSE(procedures.Machine().HasData("Count"));
  EXPECT_THROW(procedures.Machine().GetData<int>("Count"), std::logic_error);
  EXPECT_THROW(procedures.Machine().GetData<int>("Length"), std::logic_error) << "read with another type";

  Events().Fire(nullptr, GoEvent::Create(std::string("now")));
  StepFrames(2);
  EXPECT_EQ(procedures.CurrentName(), "ProcedureGame");

  // No procedure is listening any more, so the event leaves no second "go" among the notes.
  Events().Fire(nullptr, GoEvent::Create(std::string("too late")));
  StepFrames();
  Framework::Shutdown(ShutdownType::Quit);
  EXPECT_THAT(notes, ElementsAre("boot init", "boot enter", "boot leave", "wait enter 3 5000000000", "go now",
                                 "wait leave", "hand over, has Count: 0", "hand over leave shutdown",
                                 "hand over destroy", "game enter", "hand over done", "game leave shutdown"));
}

TEST_F(ProcedureTest, AnUnknownProcedureOrEntranceInTheSceneIsAnError) {
  EXPECT_THROW(Build(R"(<Node><Add type="ProcedureComponent" procedures="ProcedureBoot Nobody"/></Node>)"),
               engine::AssetError);
  // ProcedureWait is registered by the fixture, yet it is missing from this component's own list,
  // and that alone makes it an invalid entrance.
  EXPECT_THROW(
      Build(
          R"(<Node><Add type="ProcedureComponent" procedures="ProcedureBoot" entrance="ProcedureWait"/></Node>)"),
      engine::AssetError);
}

}  // namespace framework::procedure_test
