#include "framework/event/EventPool.h"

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
  if (!m_Closed) m_Queue.push_back(std::move(event));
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
  while (const std::shared_ptr<GameEvent> event = TakeNext()) Deliver(*event);
}

void EventPool::Deliver(const GameEvent& event) {
  const auto handlers = m_Handlers.find(event.Id());
  if (handlers == m_Handlers.end()) return;
  ++m_Delivering;
  handlers->second.Emit(event);
  // A handler that closed the pool left the signals in place while they ran.
  if (--m_Delivering == 0 && IsClosed()) m_Handlers.clear();
}

std::shared_ptr<GameEvent> EventPool::TakeNext() {
  const std::scoped_lock lock(m_Mutex);
  if (m_Closed || m_Queue.empty()) return nullptr;
  auto event = std::move(m_Queue.front());
  m_Queue.pop_front();
  return event;
}

void EventPool::Close() {
  std::deque<std::shared_ptr<GameEvent>> dropped;
  {
    const std::scoped_lock lock(m_Mutex);
    m_Closed = true;
    dropped.swap(m_Queue);
  }
  for (auto& [id, signal] : m_Handlers) signal.Clear();
  if (m_Delivering == 0) m_Handlers.clear();
}

bool EventPool::IsClosed() const {
  const std::scoped_lock lock(m_Mutex);
  return m_Closed;
}

}  // namespace framework
