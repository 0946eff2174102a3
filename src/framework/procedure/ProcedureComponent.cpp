/*
 * Builds the app's state machine from procedures registered by name. Register fills a global table
 * of factories, Load reads and checks the configured names, and the first OnStep creates the
 * procedures and enters the entrance. A machine can also be supplied through Initialize, in which
 * case the configured entrance is not used.
 */
#include "framework/procedure/ProcedureComponent.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "core/Log.h"
#include "engine/layout/Properties.h"
#include "engine/task/Guarded.h"

namespace framework {
namespace {

// A static inside the function is constructed on first use, so Register works even from the
// initializers of other globals.
std::map<std::string, std::unique_ptr<State> (*)(), std::less<>>& Factories() {
  static std::map<std::string, std::unique_ptr<State> (*)(), std::less<>> factories;
  return factories;
}

}  // namespace

void ProcedureComponent::Register(const std::string& name, Factory factory) {
  // Registering a name again replaces its factory.
  Factories().insert_or_assign(name, factory);
}

void ProcedureComponent::Initialize(StateMachine::States procedures) {
  if (m_Machine) throw std::logic_error("The procedures have a state machine already.");
  for (const auto& procedure : procedures) {
    const State& state = *procedure;
    // Checked for every state up front, because Current casts to Procedure without a test.
    if (!dynamic_cast<const Procedure*>(&state)) {
      throw std::logic_error(fmt::format("{0} is not a procedure.", core::TypeName(typeid(state))));
    }
  }
  m_Machine = std::make_shared<StateMachine>(std::move(procedures));
  m_Machine->Init();
}

void ProcedureComponent::DestroyMachine() {
  // m_Machine is null before Stop runs, so code called from Stop sees no current procedure.
  if (const auto machine = std::exchange(m_Machine, nullptr)) machine->Stop();
}

StateMachine& ProcedureComponent::Machine() const {
  if (!m_Machine) throw std::logic_error("The procedures have no state machine.");
  return *m_Machine;
}

Procedure* ProcedureComponent::Current() const {
  return m_Machine ? static_cast<Procedure*>(m_Machine->Current()) : nullptr;
}

std::string ProcedureComponent::CurrentName() const {
  const Procedure* current = Current();
  return current ? core::TypeName(typeid(*current)) : std::string();
}

void ProcedureComponent::Load(engine::Properties& properties) {
  properties.Read("procedures", m_Available);
  properties.Read("entrance", m_Entrance);
  for (const std::string& name : m_Available) {
    if (!Factories().contains(name))
      properties.Fail("procedures", "names a procedure that was never registered");
  }
  // An empty entrance is allowed and means that no procedure is entered automatically.
  if (!m_Entrance.empty() &&
      std::find(m_Available.begin(), m_Available.end(), m_Entrance) == m_Available.end()) {
    properties.Fail("entrance", "is not one of the procedures");
  }
}

void ProcedureComponent::OnStep(float elapseSeconds, float realElapseSeconds) {
  if (!m_EntranceEntered) {
    // Set before the attempt, so an entrance that throws is not tried again every frame.
    m_EntranceEntered = true;
    EnterEntrance();
  }
  // The local pointer keeps the machine alive if a procedure calls DestroyMachine during its own
  // update.
  if (const auto machine = m_Machine) machine->Update(elapseSeconds, realElapseSeconds);
}

void ProcedureComponent::EnterEntrance() {
  if (m_Entrance.empty() || m_Machine) return;
  StateMachine::States procedures;
  const std::type_info* entrance = nullptr;
  for (const std::string& name : m_Available) {
    // Dereferences the lookup directly and so relies on the name being registered, which Load
    // checks.
    procedures.push_back(Factories().find(name)->second());
    const State& procedure = *procedures.back();
    // The machine addresses states by type, so the entrance's name is translated here. type_info
    // objects last for the whole program, so the pointer outlives the move of `procedures`.
    if (name == m_Entrance) entrance = &typeid(procedure);
  }
  Initialize(std::move(procedures));
  core::Log::Info("Enter the entrance procedure {0}.", m_Entrance);
  m_Machine->ChangeState(*entrance);
}

}  // namespace framework
