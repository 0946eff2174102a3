// The bases of event classes. An event with the usual payload is one line:
//
//   class ClickBoxEventArgs final : public framework::PayloadEvent<ClickBoxEventArgs> {};
#pragma once

#include <memory>
#include <utility>

#include "framework/UserData.h"
#include "framework/reference/ReferencePool.h"

namespace framework {

class GameEvent : public Reference {
 public:
  /// The id of the event's class.
  virtual int Id() const = 0;

  const UserData& Sender() const { return m_Sender; }

 protected:
  static int NextEventId();

 private:
  friend class EventPool;

  UserData m_Sender;
};

/// Gives `Derived` its id and its pooling. Its fields return to their initial values after delivery.
template <class Derived>
class Event : public GameEvent {
 public:
  static int EventId() {
    static const int id = NextEventId();
    return id;
  }

  static std::shared_ptr<Derived> Create() { return ReferencePool::Acquire<Derived>(); }

  int Id() const final { return EventId(); }
  void Clear() override { static_cast<Derived&>(*this) = Derived(); }

  int SerialId = 0;
};

template <class Derived>
class PayloadEvent : public Event<Derived> {
 public:
  static std::shared_ptr<Derived> Create(UserData payload = {}) {
    auto event = Event<Derived>::Create();
    event->userData = std::move(payload);
    return event;
  }

  UserData userData;
};

}  // namespace framework
