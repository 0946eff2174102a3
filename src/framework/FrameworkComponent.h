// Base of the services that Framework::Find can look up: the framework's own and the app's.
// A component is registered from its construction until it is destroyed or the framework shuts down.
#pragma once

#include "engine/scene/Component.h"

namespace framework {

/// Components are stepped in this order and shut down in the same: first what runs the game's code, then
/// the services that this code may still call while it leaves.
enum class StepOrder { StateMachines, Forms, Entities, Events, Traffic, Sounds, Resources, Others };

class FrameworkComponent : public engine::Component {
 public:
  bool IsShutDown() const { return m_ShutDown; }

 protected:
  explicit FrameworkComponent(StepOrder order = StepOrder::Others);

  /// Once a frame, from the base component's update.
  virtual void OnStep(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  /// Drop all pending work here; whatever is tied to Life() ends right after.
  virtual void OnShutdown() {}

 private:
  friend class Framework;

  StepOrder m_Order;
  bool m_ShutDown = false;
};

}  // namespace framework
