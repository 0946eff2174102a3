/*
 * Runs a state machine whose current state destroys that same machine from its own update. On the
 * way it checks two refusals: a second machine under a taken name, and a change to a type that is
 * not among the states. The states append to one shared list, which the test reads back as the
 * order of the calls.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "framework/base/BaseComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> notes;

/// Destroys its own machine from its update.
class Walking final : public State {
  void OnEnter(StateMachine&) override { notes.emplace_back("walk"); }
  void OnUpdate(StateMachine&, float, float) override {
    // Destroy calls OnLeave with isShutdown set before it returns, so "leave for good" comes ahead
    // of "after destroy". The rest of this update still runs, although Find no longer knows the
    // machine.
    Framework::Get<FsmComponent>().Destroy("hero");
    notes.emplace_back("after destroy");
  }
  void OnLeave(StateMachine& owner, bool isShutdown) override {
    notes.push_back(isShutdown ? "leave for good" : "leave");
    EXPECT_THROW(owner.ChangeState<Walking>(), std::logic_error);
  }
};

class Idle final : public State {};

class FsmTest : public FrameworkTest {
 protected:
  FsmTest() {
    notes.clear();
    machines.Object().Add<BaseComponent>();
  }
  FsmComponent& machines = world.Create("Framework").Add<FsmComponent>();
};

TEST_F(FsmTest, AStateMayDestroyItsOwnMachineAndNamesAreUnique) {
  StateMachine::States states;
  states.push_back(std::make_unique<Walking>());
  states.push_back(std::make_unique<Idle>());
  StateMachine& hero = machines.Create("hero", std::move(states));
  EXPECT_EQ(hero.Current(), nullptr);
  EXPECT_THROW(machines.Create("hero", {}), std::logic_error);
  EXPECT_THROW(hero.ChangeState<FsmTest>(), std::logic_error) << "not one of its states";

  hero.ChangeState<Walking>();
  StepFrames();
  EXPECT_EQ(machines.Find("hero"), nullptr);
  EXPECT_THAT(notes, ElementsAre("walk", "leave for good", "after destroy"));
}

}  // namespace
}  // namespace framework
