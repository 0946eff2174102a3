// Reuses small, short-lived objects. There is no release call: an object is cleared and goes back when
// its last pointer is dropped, so none can be used after its return. Safe on any thread.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

#include "framework/reference/Reference.h"

namespace framework {

class ReferencePool {
 public:
  template <std::derived_from<Reference> T>
  static std::shared_ptr<T> Acquire() {
    const Factory make = []() -> std::unique_ptr<Reference> { return std::make_unique<T>(); };
    return std::static_pointer_cast<T>(Acquire(typeid(T), make));
  }

 private:
  using Factory = std::unique_ptr<Reference> (*)();

  static std::shared_ptr<Reference> Acquire(const std::type_info& type, Factory make);
};

}  // namespace framework
