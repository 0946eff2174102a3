/*
 * Passes events on to a shared EventPool: each frame's step dispatches its queue, and both
 * shutdown and destruction close it.
 */
#include "framework/event/EventComponent.h"

#include "framework/Framework.h"
#include "framework/event/EventPool.h"

namespace framework {

EventComponent::EventComponent()
    : FrameworkComponent(StepOrder::Events), m_Pool(std::make_shared<EventPool>()) {}

// Another thread may still hold the pool after this component is gone. Closing it here turns a
// later Fire from that thread into nothing.
EventComponent::~EventComponent() {
  m_Pool->Close();
}

engine::Subscription EventComponent::Subscribe(int eventId, std::function<void(const GameEvent&)> handler) {
  return m_Pool->Subscribe(eventId, std::move(handler));
}

void EventComponent::Fire(UserData sender, std::shared_ptr<GameEvent> event) {
  m_Pool->Fire(std::move(sender), std::move(event));
}

void EventComponent::FireNow(UserData sender, std::shared_ptr<GameEvent> event) {
  m_Pool->FireNow(std::move(sender), std::move(event));
}

void EventComponent::OnStep(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
  m_Pool->Dispatch();
}

void EventComponent::OnShutdown() {
  m_Pool->Close();
}

EventComponent& Events() {
  return Framework::Get<EventComponent>();
}

}  // namespace framework
