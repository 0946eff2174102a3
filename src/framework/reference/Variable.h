// Pooled holders of one typed value.
#pragma once

#include <memory>
#include <utility>

#include "framework/reference/ReferencePool.h"

namespace framework {

// An empty base, so code can hold a value of whatever type through one pointer type and leave its
// return to the pool.
class Variable : public Reference {};

template <class T>
class Var final : public Variable {
 public:
  static std::shared_ptr<Var> Create(T initial) {
    auto variable = ReferencePool::Acquire<Var>();
    variable->value = std::move(initial);
    return variable;
  }

  // Assigning T{} drops what the old value held, such as a string's memory, when the holder
  // returns to the pool.
  void Clear() override { value = T{}; }

  T value{};
};

}  // namespace framework
