// One state of a state machine. Its owner calls the hooks; an error in one is logged and ends that hook.
#pragma once

#include <utility>

#include "engine/scene/Handle.h"
#include "engine/task/Lifetime.h"

namespace framework {

class StateMachine;

class State : public engine::Trackable {
 public:
  virtual ~State() = default;

 protected:
  /// Once, when the machine is made.
  virtual void OnInit(StateMachine& /*owner*/) {}
  virtual void OnEnter(StateMachine& /*owner*/) {}
  virtual void OnUpdate(StateMachine& /*owner*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  /// `isShutdown`: the machine is being destroyed.
  virtual void OnLeave(StateMachine& /*owner*/, bool /*isShutdown*/) {}
  /// Once, when the machine is destroyed, after the current state has left.
  virtual void OnDestroy(StateMachine& /*owner*/) {}

  /// Ends right after OnLeave.
  engine::Lifetime& WhileCurrent() { return m_WhileCurrent; }
  void WhileCurrent(engine::Subscription subscription) { m_WhileCurrent.Hold(std::move(subscription)); }

 private:
  friend class StateMachine;

  engine::Lifetime m_WhileCurrent;
};

}  // namespace framework
