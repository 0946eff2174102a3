// The owner of everything that happens later. Subscriptions, tasks, tweens and loads are tied to a
// Lifetime and end when it ends, so no callback outlives the thing it points into.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/task/Subscription.h"

namespace engine {

template <class T>
class Task;

/// Tells whether the stretch of a Lifetime in which it was taken is still going on.
class LifetimeToken {
 public:
  LifetimeToken() = default;
  explicit LifetimeToken(std::weak_ptr<const void> stretch) : m_Stretch(std::move(stretch)) {}

  bool IsAlive() const { return !m_Stretch.expired(); }

 private:
  std::weak_ptr<const void> m_Stretch;
};

class Lifetime {
 public:
  Lifetime() = default;
  ~Lifetime();
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  /// Ends all that is tied to this lifetime; what is tied to it afterwards belongs to a new stretch.
  /// A task that ends its own lifetime runs on to its next co_await and is dropped there.
  void End();

  void Hold(Subscription subscription);

  /// Runs the task up to its first co_await now, and the rest as its waits end. An error is logged.
  void Run(Task<void> task);

  /// For work that checks on its owner instead of being cancelled by it.
  LifetimeToken Token();

  /// Wraps a callback that is handed to someone else, so that it does nothing once this stretch is over.
  template <class Function>
  auto Bind(Function function) {
    return [token = Token(), function = std::move(function)](auto&&... args) mutable {
      if (token.IsAlive()) function(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<const void> m_Stretch;
  std::vector<Subscription> m_Subscriptions;
  std::vector<std::weak_ptr<class RunningTask>> m_Tasks;
};

}  // namespace engine
