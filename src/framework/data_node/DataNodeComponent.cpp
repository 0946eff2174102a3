/*
 * Keeps the tree as a flat sorted map from whole path to value, so a node needs no entries for its
 * parents.
 */
#include "framework/data_node/DataNodeComponent.h"

#include <stdexcept>

namespace framework {

void DataNodeComponent::SetData(std::string path, UserData value) {
  if (path.empty()) throw std::invalid_argument("A data node needs a path.");
  m_Values.insert_or_assign(std::move(path), std::move(value));
}

UserData DataNodeComponent::GetData(std::string_view path) const {
  const auto found = m_Values.find(path);
  return found == m_Values.end() ? UserData() : found->second;
}

void DataNodeComponent::RemoveNode(std::string_view path) {
  // The node itself, then every path below it, which sorts right after it.
  const std::string prefix = std::string(path) + ".";
  if (const auto self = m_Values.find(path); self != m_Values.end()) m_Values.erase(self);
  // Searched anew because "Player-1" sorts between "Player" and "Player.Level". The dot in the
  // prefix keeps "Player2" out of the removal.
  auto below = m_Values.lower_bound(prefix);
  while (below != m_Values.end() && below->first.starts_with(prefix)) below = m_Values.erase(below);
}

}  // namespace framework
