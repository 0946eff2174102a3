/*
 * Moves between states by leaving the current one and entering the next within a single call. The
 * hooks run guarded and may call back into the machine, so the stopped and leaving flags are
 * checked around them. Stop is final: afterwards no state can be entered or updated.
 */
#include "framework/fsm/StateMachine.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/TypeName.h"
#include "engine/task/Guarded.h"

namespace framework {

// Matches the exact class of a state; asking for a base class finds nothing.
State* StateMachine::Find(const std::type_info& type) const {
  for (const auto& state : m_States) {
    const State& candidate = *state;
    if (typeid(candidate) == type) return state.get();
  }
  return nullptr;
}

void StateMachine::ChangeState(const std::type_info& type) {
  if (m_Stopped) {
    throw std::logic_error(
        fmt::format("The state machine has ended; it cannot enter {0}.", core::TypeName(type)));
  }
  if (m_Leaving) {
    throw std::logic_error(fmt::format("A state cannot enter {0} while it leaves.", core::TypeName(type)));
  }
  // Looked up before anything is left, so an unknown class throws with the current state still in
  // place. The current state's own class is accepted: it leaves and enters again.
  State* next = Find(type);
  if (!next) throw std::logic_error(fmt::format("The state machine has no state {0}.", core::TypeName(type)));
  // A hook may destroy the machine's owner; the machine and its states stay until this returns.
  const auto self = shared_from_this();
  Leave(false);
  // OnLeave may have destroyed the machine, and then nothing more is entered.
  if (m_Stopped) return;
  // Set before the entry, so that an OnEnter which changes state again leaves this state first. If
  // B's entry changes to C, C is current when both calls have returned.
  m_Current = next;
  engine::Guarded("a state's entry", [&] { next->OnEnter(*this); });
}

void StateMachine::SetData(std::string name, UserData value) {
  m_Data.insert_or_assign(std::move(name), std::move(value));
}

void StateMachine::RemoveData(std::string_view name) {
  const auto found = m_Data.find(name);
  if (found != m_Data.end()) m_Data.erase(found);
}

// The reference holds until the name is removed or the machine stops.
const UserData& StateMachine::Data(std::string_view name) const {
  const auto found = m_Data.find(name);
  if (found == m_Data.end())
    throw std::logic_error(fmt::format("The state machine holds no data '{0}'.", name));
  return found->second;
}

void StateMachine::Init() {
  for (const auto& state : m_States) {
    engine::Guarded("a state's initialisation", [&] { state->OnInit(*this); });
  }
}

void StateMachine::Update(float elapseSeconds, float realElapseSeconds) {
  State* current = m_Current;
  if (m_Stopped || !current) return;
  // Keeps the machine and the running state alive if the update destroys the machine.
  const auto self = shared_from_this();
  engine::Guarded("a state's update", [&] { current->OnUpdate(*this, elapseSeconds, realElapseSeconds); });
}

void StateMachine::Stop() {
  if (m_Stopped) return;
  const auto self = shared_from_this();
  Leave(true);
  m_Stopped = true;
  for (const auto& state : m_States) {
    engine::Guarded("a state's destruction", [&] { state->OnDestroy(*this); });
  }
  m_Data.clear();
}

void StateMachine::Leave(bool isShutdown) {
  State* current = m_Current;
  // Stopping from inside OnLeave comes back here; the hook is not run a second time.
  if (!current || m_Leaving) return;
  m_Leaving = true;
  engine::Guarded("a state's leaving", [&] { current->OnLeave(*this, isShutdown); });
  m_Leaving = false;
  // Ends what was tied to the state's time as current, only after OnLeave could still use it.
  current->m_WhileCurrent.End();
  m_Current = nullptr;
}

}  // namespace framework
