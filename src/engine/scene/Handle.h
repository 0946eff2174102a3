// A reference that does not own its target and reads as empty once the target is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

/// Base of whatever a Handle can point at.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

 protected:
  ~Trackable() { Expire(); }

  /// Empties every handle now, ahead of the destructor.
  void Expire() { *m_Alive = false; }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

namespace detail {
[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);
}

/// T may be incomplete wherever the handle is only stored, tested or followed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : m_Target(target) {
    if (target) m_Alive = static_cast<const Trackable*>(target)->m_Alive;
  }
  Handle(T& target) : Handle(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
      Handle(const Handle<Derived>& other)
      : Handle(static_cast<T*>(other.Get())) {}

  /// Null when empty.
  T* Get() const { return m_Alive && *m_Alive ? m_Target : nullptr; }

  /// Throws when empty, which ends the running handler with a log line instead of a crash.
  T& operator*() const {
    T* target = Get();
    if (!target) detail::ThrowEmptyHandle(typeid(Handle));
    return *target;
  }
  T* operator->() const { return &**this; }

  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* m_Target = nullptr;
  std::shared_ptr<const bool> m_Alive;
};

}  // namespace engine
