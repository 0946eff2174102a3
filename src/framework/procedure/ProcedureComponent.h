// Runs the app's phases. The launcher scene names the first set and its entrance, which is entered in the
// scene's first frame, after every start step.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/TypeName.h"
#include "framework/FrameworkComponent.h"
#include "framework/procedure/Procedure.h"

namespace framework {

class ProcedureComponent final : public FrameworkComponent {
 public:
  ProcedureComponent() : FrameworkComponent(StepOrder::StateMachines) {}

  /// Lets a launcher scene name these classes, for the rest of the process.
  template <class... T>
  static void Register() {
    (Register(core::TypeName<T>(), &Make<T>), ...);
  }

  /// Makes the machine of these procedures. There must be no machine yet.
  template <class... T>
  void Initialize() {
    StateMachine::States procedures;
    (procedures.push_back(Make<T>()), ...);
    Initialize(std::move(procedures));
  }
  void Initialize(StateMachine::States procedures);

  template <class T>
  void Start() {
    Machine().ChangeState<T>();
  }

  /// May be called by the current procedure itself.
  void DestroyMachine();

  /// An error when there is none.
  StateMachine& Machine() const;
  Procedure* Current() const;
  /// The current procedure's class name; empty when there is none.
  std::string CurrentName() const;

 private:
  using Factory = std::unique_ptr<State> (*)();

  template <class T>
  static std::unique_ptr<State> Make() {
    return std::make_unique<T>();
  }
  static void Register(const std::string& name, Factory factory);

  void Load(engine::Properties& properties) override;
  void OnStep(float elapseSeconds, float realElapseSeconds) override;
  void OnShutdown() override { DestroyMachine(); }
  void OnDestroy() override { DestroyMachine(); }

  void EnterEntrance();

  std::vector<std::string> m_Available;
  std::string m_Entrance;
  bool m_EntranceEntered = false;
  std::shared_ptr<StateMachine> m_Machine;
};

}  // namespace framework
