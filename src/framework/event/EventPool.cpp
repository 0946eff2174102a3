/*
 * Holds fired events until the main thread delivers them to the handlers of their id. Fire puts an
 * event in one of two queues under the mutex. Dispatch moves the waiting queue into the current
 * pass and delivers it one by one, taking the lock for each take but not while handlers run. Close
 * empties both queues, which ends a pass under way.
 */
#include "framework/event/EventPool.h"

#include <utility>

#include "core/Log.h"

namespace framework {

engine::Subscription EventPool::Subscribe(int eventId, Handler handler) {
  if (IsClosed()) return {};
  return m_Handlers[eventId].Connect(std::move(handler));
}

void EventPool::Fire(UserData sender, std::shared_ptr<GameEvent> event) {
  if (!event) {
    core::Log::Warning("An empty event was fired; it is ignored.");
    return;
  }
  event->m_Sender = std::move(sender);
  const std::scoped_lock lock(m_Mutex);
  if (m_Closed) return;
  // Only a handler run by Dispatch sees its own thread here. If it fires B while A and C are in
  // the pass, B goes behind C and still runs in this pass.
  const bool fromThePass = m_DispatchingThread == std::this_thread::get_id();
  (fromThePass ? m_Pass : m_Queue).push_back(std::move(event));
}

void EventPool::FireNow(UserData sender, std::shared_ptr<GameEvent> event) {
  if (!event) {
    core::Log::Warning("An empty event was fired; it is ignored.");
    return;
  }
  if (IsClosed()) return;
  event->m_Sender = std::move(sender);
  Deliver(*event);
}

void EventPool::Dispatch() {
  {
    const std::scoped_lock lock(m_Mutex);
    // A handler that dispatches again delivers nothing more than the pass under way would.
    if (m_Closed || m_DispatchingThread != std::thread::id()) return;
    m_Pass = std::exchange(m_Queue, {});
    m_DispatchingThread = std::this_thread::get_id();
  }
  while (const std::shared_ptr<GameEvent> event = TakeNext()) Deliver(*event);
  const std::scoped_lock lock(m_Mutex);
  m_DispatchingThread = std::thread::id();
}

void EventPool::Deliver(const GameEvent& event) {
  const auto handlers = m_Handlers.find(event.Id());
  if (handlers == m_Handlers.end()) return;
  // Counts nested deliveries, since a handler may call FireNow. The map is cleared only when the
  // outermost one returns, so no signal is destroyed while it emits.
  ++m_Delivering;
  handlers->second.Emit(event);
  // A handler that closed the pool left the signals in place while they ran.
  if (--m_Delivering == 0 && IsClosed()) m_Handlers.clear();
}

std::shared_ptr<GameEvent> EventPool::TakeNext() {
  const std::scoped_lock lock(m_Mutex);
  if (m_Closed || m_Pass.empty()) return nullptr;
  auto event = std::move(m_Pass.front());
  m_Pass.pop_front();
  return event;
}

void EventPool::Close() {
  // Declared outside the lock so that the dropped events are released after the mutex is free.
  std::deque<std::shared_ptr<GameEvent>> dropped;
  std::deque<std::shared_ptr<GameEvent>> droppedPass;
  {
    const std::scoped_lock lock(m_Mutex);
    m_Closed = true;
    dropped.swap(m_Queue);
    droppedPass.swap(m_Pass);
  }
  for (auto& [id, signal] : m_Handlers) signal.Clear();
  if (m_Delivering == 0) m_Handlers.clear();
}

bool EventPool::IsClosed() const {
  const std::scoped_lock lock(m_Mutex);
  return m_Closed;
}

}  // namespace framework
