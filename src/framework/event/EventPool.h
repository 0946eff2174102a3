// The queue of events and their handlers. Fire is safe on any thread; all else is for the main thread.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "engine/task/Signal.h"
#include "framework/event/GameEvent.h"

namespace framework {

class EventPool {
 public:
  using Handler = std::function<void(const GameEvent&)>;

  engine::Subscription Subscribe(int eventId, Handler handler);

  /// Queues the event and returns at once. Does nothing after Close().
  void Fire(UserData sender, std::shared_ptr<GameEvent> event);

  /// Empties the queue in order, including what the handlers fire meanwhile.
  void Dispatch();

  /// Drops the queue and the handlers for good.
  void Close();

 private:
  std::shared_ptr<GameEvent> TakeNext();

  std::mutex m_Mutex;
  std::deque<std::shared_ptr<GameEvent>> m_Queue;
  bool m_Closed = false;
  std::map<int, engine::Signal<const GameEvent&>> m_Handlers;
};

}  // namespace framework
