// Queued events: Fire never calls a handler; the queue is delivered once a frame, on the main thread.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "framework/FrameworkComponent.h"
#include "framework/event/GameEvent.h"

namespace framework {

class EventPool;

class EventComponent final : public FrameworkComponent {
 public:
  EventComponent();
  ~EventComponent() override;

  /// `handler` takes a `const T&`, or nothing. Handlers run in the order they subscribed, and an error
  /// in one ends only that one. The event must not be kept: it goes back to the pool.
  template <std::derived_from<GameEvent> T, class Handler>
  engine::Subscription Subscribe(Handler handler) {
    return Subscribe(T::EventId(), [handler = std::move(handler)](const GameEvent& event) mutable {
      if constexpr (std::invocable<Handler&, const T&>) {
        handler(static_cast<const T&>(event));
      } else {
        handler();
      }
    });
  }

  engine::Subscription Subscribe(int eventId, std::function<void(const GameEvent&)> handler);

  /// Queues the event; its handlers run at the next dispatch, never inside this call.
  void Fire(UserData sender, std::shared_ptr<GameEvent> event);
  /// Runs the handlers now, before it returns.
  void FireNow(UserData sender, std::shared_ptr<GameEvent> event);

  /// For another thread, which may outlive this component: it keeps the pool and fires into that.
  const std::shared_ptr<EventPool>& Pool() const { return m_Pool; }

 private:
  void OnStep(float elapseSeconds, float realElapseSeconds) override;
  void OnShutdown() override;

  std::shared_ptr<EventPool> m_Pool;
};

/// The registered event component; an error when there is none.
EventComponent& Events();

}  // namespace framework
