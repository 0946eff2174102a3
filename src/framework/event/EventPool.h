// The queue of events and their handlers. Fire is safe on any thread; all else is for the main thread.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/task/Signal.h"
#include "framework/event/GameEvent.h"

namespace framework {

class EventPool {
 public:
  using Handler = std::function<void(const GameEvent&)>;

  engine::Subscription Subscribe(int eventId, Handler handler);

  /// Queues the event and returns at once: no handler runs inside. Does nothing after Close().
  void Fire(UserData sender, std::shared_ptr<GameEvent> event);

  /// Delivers the event now, before it returns. Main thread only.
  void FireNow(UserData sender, std::shared_ptr<GameEvent> event);

  /// Delivers what was queued, in order, and then what the handlers fire meanwhile. What other threads fire
  /// meanwhile waits for the next dispatch, so that a busy thread cannot hold the main thread here.
  void Dispatch();

  /// Drops the queue and the handlers for good. A handler may call it.
  void Close();

  bool IsClosed() const;

 private:
  std::shared_ptr<GameEvent> TakeNext();
  void Deliver(const GameEvent& event);

  mutable std::mutex m_Mutex;
  std::deque<std::shared_ptr<GameEvent>> m_Queue;
  std::deque<std::shared_ptr<GameEvent>> m_Pass;  ///< What the dispatch under way delivers.
  std::thread::id m_DispatchingThread;            ///< Set while a dispatch is under way.
  bool m_Closed = false;
  std::map<int, engine::Signal<const GameEvent&>> m_Handlers;
  int m_Delivering = 0;
};

}  // namespace framework
