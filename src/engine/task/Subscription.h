// Something pending that can be called off: a handler on a signal, a load, a task. Dropping the
// subscription cancels it, so it is kept in a member or given to a Lifetime.
#pragma once

#include <functional>
#include <utility>

namespace engine {

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : m_Cancel(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : m_Cancel(std::exchange(other.m_Cancel, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription() { Cancel(); }

  void Cancel() noexcept;

  explicit operator bool() const { return static_cast<bool>(m_Cancel); }

 private:
  std::function<void()> m_Cancel;
};

}  // namespace engine
