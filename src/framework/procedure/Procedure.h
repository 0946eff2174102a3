// One phase of the app: a state of the procedure machine.
#pragma once

#include <utility>

#include "framework/event/EventComponent.h"
#include "framework/fsm/StateMachine.h"

namespace framework {

class Procedure : public State {
 protected:
  /// Subscribes to an event until the procedure leaves.
  template <class T, class Handler>
  void Listen(Handler handler) {
    WhileCurrent(Events().Subscribe<T>(std::move(handler)));
  }
};

}  // namespace framework
