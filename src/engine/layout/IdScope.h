// The objects of one built layout by their ids. A clone has a scope of its own inside its original's.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace engine {

class IdScope {
 public:
  explicit IdScope(std::shared_ptr<const IdScope> outer) : m_Outer(std::move(outer)) {}

  /// False when this scope has the id already.
  bool Add(const std::string& id, SceneObject& object) { return m_Objects.emplace(id, object).second; }

  SceneObject* Find(std::string_view id) const {
    const auto found = m_Objects.find(id);
    if (found != m_Objects.end()) return found->second.Get();
    return m_Outer ? m_Outer->Find(id) : nullptr;
  }

 private:
  std::shared_ptr<const IdScope> m_Outer;
  std::map<std::string, Handle<SceneObject>, std::less<>> m_Objects;
};

}  // namespace engine
