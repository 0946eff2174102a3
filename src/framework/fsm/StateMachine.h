// A set of states, one of them current, with named data that they hand to each other. A state may
// change the state from its entry or update, and destroy the machine from inside any of its own hooks.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/UserData.h"
#include "framework/fsm/State.h"

namespace framework {

class StateMachine : public std::enable_shared_from_this<StateMachine> {
 public:
  using States = std::vector<std::unique_ptr<State>>;

  /// Use FsmComponent::Create.
  explicit StateMachine(States states) : m_States(std::move(states)) {}

  /// Leaves the current state, if there is one, and enters T, both before it returns.
  template <class T>
  void ChangeState() {
    ChangeState(typeid(T));
  }
  void ChangeState(const std::type_info& type);

  /// Null before the first change and after the machine's end.
  State* Current() const { return m_Current; }
  /// The state of that class, or null.
  State* Find(const std::type_info& type) const;
  bool IsStopped() const { return m_Stopped; }

  void SetData(std::string name, UserData value);
  bool HasData(std::string_view name) const { return m_Data.contains(name); }
  void RemoveData(std::string_view name);

  /// A missing name, or a value of another type, is an error.
  template <class T>
  T GetData(std::string_view name) const {
    return Data(name).Get<T>();
  }

  /// Reads the value and removes it.
  template <class T>
  T TakeData(std::string_view name) {
    T value = GetData<T>(name);
    RemoveData(name);
    return value;
  }

 private:
  friend class FsmComponent;
  friend class ProcedureComponent;

  void Init();
  void Update(float elapseSeconds, float realElapseSeconds);
  void Stop();
  void Leave(bool isShutdown);
  const UserData& Data(std::string_view name) const;

  States m_States;
  State* m_Current = nullptr;
  bool m_Stopped = false;
  bool m_Leaving = false;
  std::map<std::string, UserData, std::less<>> m_Data;
};

}  // namespace framework
