// A list of handlers that are called at once, in the order they connected. A handler may connect,
// disconnect, or destroy the signal's owner while it runs. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/task/Guarded.h"
#include "engine/task/Subscription.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  ~Signal() { Clear(); }
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Subscription Connect(Handler handler) {
    std::erase_if(m_Slots, [](const auto& slot) { return !slot->connected; });
    m_Slots.push_back(std::make_shared<Slot>(Slot{std::move(handler)}));
    return Subscription([weak = std::weak_ptr<Slot>(m_Slots.back())] {
      if (const auto slot = weak.lock()) slot->connected = false;
    });
  }

  void Emit(Args... args) const {
    const auto slots = m_Slots;
    for (const auto& slot : slots) {
      if (slot->connected) Guarded("a signal's handler", [&] { slot->handler(args...); });
    }
  }

  void Clear() {
    for (const auto& slot : m_Slots) slot->connected = false;
    m_Slots.clear();
  }

 private:
  struct Slot {
    Handler handler;
    bool connected = true;
  };

  std::vector<std::shared_ptr<Slot>> m_Slots;
};

}  // namespace engine
