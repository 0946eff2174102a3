/*
 * Keeps the machines in a map by name and drives their start, update and stop. Since hooks run
 * inside these calls and may create or destroy machines, the map is brought up to date before
 * hooks run.
 */
#include "framework/fsm/FsmComponent.h"

#include <stdexcept>
#include <vector>

#include <fmt/core.h>

namespace framework {

StateMachine& FsmComponent::Create(const std::string& name, StateMachine::States states) {
  if (m_Machines.contains(name)) {
    throw std::logic_error(fmt::format("There is a state machine '{0}' already.", name));
  }
  auto machine = std::make_shared<StateMachine>(std::move(states));
  // Registered before Init, so a state's OnInit can already find its machine by name.
  m_Machines.emplace(name, machine);
  machine->Init();
  return *machine;
}

StateMachine* FsmComponent::Find(std::string_view name) const {
  const auto found = m_Machines.find(name);
  return found == m_Machines.end() ? nullptr : found->second.get();
}

void FsmComponent::Destroy(std::string_view name) {
  const auto found = m_Machines.find(name);
  if (found == m_Machines.end()) return;
  // This copy keeps the machine alive through Stop, while its name is already free.
  const auto machine = found->second;
  m_Machines.erase(found);
  machine->Stop();
}

void FsmComponent::OnStep(float elapseSeconds, float realElapseSeconds) {
  // A copy, because an update may change the map. A machine destroyed during the pass is stopped,
  // so its Update does nothing; a new one waits for the next frame.
  std::vector<std::shared_ptr<StateMachine>> machines;
  for (const auto& [name, machine] : m_Machines) machines.push_back(machine);
  for (const auto& machine : machines) machine->Update(elapseSeconds, realElapseSeconds);
}

void FsmComponent::OnShutdown() {
  const auto machines = std::exchange(m_Machines, {});
  for (const auto& [name, machine] : machines) machine->Stop();
}

}  // namespace framework
