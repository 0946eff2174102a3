// Base of the services that Framework::Find can look up: the framework's own and the app's.
// A component is registered from its construction until it is destroyed or the framework shuts down.
#pragma once

#include "engine/scene/Component.h"

namespace framework {

/// Components are stepped in this order. What the game asked for in one frame (replies, loads) is taken in
/// before the events are delivered, and the state machines step after them: a procedure that waits for a
/// reply or a load sees it in the frame that it arrives in, not one or two frames later.
enum class StepOrder { Forms, Entities, Traffic, Resources, Events, StateMachines, Sounds, Others };

/// Components shut down in this order: first what runs the game's code, then the services that this code may
/// still call while it leaves.
constexpr int ShutdownRank(StepOrder order) {
  switch (order) {
    case StepOrder::StateMachines: return 0;
    case StepOrder::Forms: return 1;
    case StepOrder::Entities: return 2;
    case StepOrder::Events: return 3;
    case StepOrder::Traffic: return 4;
    case StepOrder::Sounds: return 5;
    case StepOrder::Resources: return 6;
    case StepOrder::Others: return 7;
  }
  return 7;
}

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
