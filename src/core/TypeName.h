// The name of a class as its source spells it, for layouts, logs and lookups by name.
#pragma once

#include <string>
#include <typeinfo>

namespace core {

/// The class name without its namespaces: "GameManager" for game::GameManager.
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
  static const std::string name = TypeName(typeid(T));
  return name;
}

}  // namespace core
