// The component classes that a layout file can name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/TypeName.h"
#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  /// Registers each class under its own name: registry.Add<Image, Text>().
  template <class... T>
  void Add() {
    (AddAs<T>(core::TypeName<T>()), ...);
  }

  template <class T>
  void AddAs(std::string name) {
    m_Factories[std::move(name)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }

  /// Null for an unknown name.
  std::unique_ptr<Component> Create(std::string_view name) const {
    const auto found = m_Factories.find(name);
    return found == m_Factories.end() ? nullptr : found->second();
  }

 private:
  std::map<std::string, Factory, std::less<>> m_Factories;
};

/// Adds the engine's own components.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
