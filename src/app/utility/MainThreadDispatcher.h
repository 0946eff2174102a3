// Brings work from other threads onto the main thread: any thread may queue an action, and the dispatcher
// runs what is queued in its next update. The ads report their results this way. It lives on the object
// that carries the game's own components, so a soft restart, which destroys that object, runs nothing left
// queued.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/Component.h"

namespace app {

class MainThreadDispatcher final : public engine::Component {
 public:
  using Action = std::function<void()>;

  MainThreadDispatcher();
  ~MainThreadDispatcher() override;

  /// The dispatcher of the loaded scenes; from any thread. Throws std::logic_error when there is none.
  static MainThreadDispatcher& Instance();

  /// From any thread. The action runs on the main thread, after those queued before it.
  void Enqueue(Action action);

 protected:
  void OnUpdate() override;

 private:
  std::mutex m_Lock;
  std::vector<Action> m_Queue;  ///< Guarded by m_Lock.
};

}  // namespace app
