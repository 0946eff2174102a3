// What a caller hands to the framework and gets back later: any value, or the identity of an object.
//
//   Open(asset, this);             if (event.userData == this) ...
//   Open(asset, DialogParams{});   if (auto* params = userData.As<DialogParams>()) ...
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/scene/Component.h"
#include "framework/reference/Reference.h"

namespace framework {

class UserData {
 public:
  UserData() = default;
  UserData(std::nullptr_t) {}
  UserData(const char* text) : UserData(std::string(text)) {}

  /// An object's identity. A component, scene object or procedure can be had back with As() while it
  /// lives; any other object can only be compared, since nothing tells when it is gone.
  template <class T>
  UserData(T* object) {
    if (!object) return;
    auto* target = const_cast<std::remove_const_t<T>*>(object);
    Describe(target);
    if constexpr (std::derived_from<T, engine::Trackable>) {
      m_Kind = Kind::Tracked;
      m_Tracked = static_cast<engine::Trackable*>(target);
    }
  }

  template <class T>
  UserData(engine::Handle<T> object) : UserData(object.Get()) {}

  /// Shares the object, and compares equal to its address.
  template <class T>
  UserData(std::shared_ptr<T> object) {
    if (!object) return;
    auto target = std::const_pointer_cast<std::remove_const_t<T>>(std::move(object));
    Describe(target.get());
    m_Kind = Kind::Shared;
    m_Shared = std::move(target);
  }

  /// Keeps a value; copies of this UserData share it.
  template <class T>
  requires(!std::same_as<T, UserData>) UserData(T value) : UserData(std::make_shared<T>(std::move(value))) {}

  /// Null when it holds something else, or an object that is gone. Components and pooled references can
  /// be asked for by any class they derive from; other things by their exact type.
  template <class T>
  T* As() const {
    if (m_Kind == Kind::Identity || !*this) return nullptr;
    if constexpr (std::is_polymorphic_v<T>) {
      if (m_Component) return dynamic_cast<T*>(m_Component);
      if (m_Reference) return dynamic_cast<T*>(m_Reference);
    }
    return *m_Type == typeid(T) ? static_cast<T*>(m_Address) : nullptr;
  }

  /// As As(), but anything else is an error that names both types.
  template <class T>
  T& Get() const {
    T* value = As<T>();
    if (!value) ThrowMismatch(typeid(T));
    return *value;
  }

  /// A share in the object; null unless it was given as a value or a shared pointer.
  template <class T>
  std::shared_ptr<T> Share() const {
    T* value = m_Shared ? As<T>() : nullptr;
    return value ? std::shared_ptr<T>(m_Shared, value) : nullptr;
  }

  explicit operator bool() const { return Identity() != nullptr; }

  /// The same object, not an equal value. A destroyed object equals only the empty UserData.
  bool operator==(const UserData& other) const { return Identity() == other.Identity(); }

 private:
  enum class Kind { Identity, Tracked, Shared };

  template <class T>
  void Describe(T* object) {
    m_Type = &typeid(*object);
    m_Address = object;
    if constexpr (std::is_polymorphic_v<T>) m_Address = dynamic_cast<void*>(object);
    if constexpr (std::derived_from<T, engine::Component>) m_Component = object;
    if constexpr (std::derived_from<T, Reference>) m_Reference = object;
  }

  const void* Identity() const { return m_Kind == Kind::Tracked && !m_Tracked ? nullptr : m_Address; }
  [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

  Kind m_Kind = Kind::Identity;
  void* m_Address = nullptr;
  const std::type_info* m_Type = nullptr;
  engine::Component* m_Component = nullptr;
  Reference* m_Reference = nullptr;
  engine::Handle<engine::Trackable> m_Tracked;
  std::shared_ptr<void> m_Shared;
};

}  // namespace framework
