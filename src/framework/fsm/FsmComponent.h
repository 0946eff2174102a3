// Owns the state machines, by name, and updates them once a frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/FrameworkComponent.h"
#include "framework/fsm/StateMachine.h"

namespace framework {

class FsmComponent final : public FrameworkComponent {
 public:
  FsmComponent() : FrameworkComponent(StepOrder::StateMachines) {}

  /// Initialises the states; none is current until the first ChangeState. A taken name is an error.
  StateMachine& Create(const std::string& name, StateMachine::States states);
  StateMachine* Find(std::string_view name) const;
  /// Its current state leaves, with `isShutdown` set.
  void Destroy(std::string_view name);

 private:
  void OnStep(float elapseSeconds, float realElapseSeconds) override;
  void OnShutdown() override;

  std::map<std::string, std::shared_ptr<StateMachine>, std::less<>> m_Machines;
};

}  // namespace framework
