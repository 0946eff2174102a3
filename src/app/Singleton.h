// A plain object made on first use and kept until the soft restart destroys it. T may keep its constructor
// private and befriend Singleton<T>.
//
// Instance() may be called from any thread: the first test reads an atomic without the lock, and the object
// is made and published under T's own lock. A reference stays valid until Destroy(), which the soft restart
// calls on the main thread once the threads that read singletons have stopped.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>

#include "app/IDestroyable.h"

namespace app {

class SingletonManager;

/// Registers with SingletonManager; in its own file, since the manager is a Singleton too.
void RegisterSingleton(IDestroyable& singleton);

template <class T>
class Singleton : public IDestroyable {
 public:
  static T& Instance() {
    if (T* instance = s_Instance.load(std::memory_order_acquire)) return *instance;
    const std::scoped_lock lock(s_Lock);
    if (T* instance = s_Instance.load(std::memory_order_relaxed)) return *instance;
    // An error of T's constructor passes to the caller, and the next call tries again.
    std::shared_ptr<T> made(new T());
    if constexpr (!std::is_same_v<T, SingletonManager>) RegisterSingleton(*made);
    s_Owner = made;
    s_Instance.store(made.get(), std::memory_order_release);
    return *made;
  }

  /// Whether one lives; makes none.
  static bool HasInstance() { return s_Instance.load(std::memory_order_acquire) != nullptr; }

  /// Clears T's instance; the object goes with it. An override drops its data first, then calls this, last.
  void Destroy() override {
    std::shared_ptr<T> owner;
    {
      const std::scoped_lock lock(s_Lock);
      if (s_Instance.load(std::memory_order_relaxed) != this) return;
      s_Instance.store(nullptr, std::memory_order_release);
      owner = std::move(s_Owner);
    }
  }

 protected:
  Singleton() = default;

 private:
  inline static std::atomic<T*> s_Instance{nullptr};
  inline static std::shared_ptr<T> s_Owner;
  inline static std::mutex s_Lock;
};

}  // namespace app
