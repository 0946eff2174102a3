/*
 * Stores named variables in two levels, first by root id and then by key. A root appears with its
 * first SetVariable and goes, with its values, in ClearVariables.
 */
#include "services/VariablePoolComponent.h"

#include <utility>

namespace services {
namespace {

constexpr std::size_t kInitialRoots = 1024;

}  // namespace

VariablePoolComponent::VariablePoolComponent() {
  m_Variables.reserve(kInitialRoots);
}

std::shared_ptr<framework::Variable> VariablePoolComponent::Find(int root, std::string_view key) const {
  const auto variables = m_Variables.find(root);
  // Looked up without operator[], so reading an unknown root does not create it.
  if (variables == m_Variables.end()) return nullptr;
  const auto found = variables->second.find(key);
  return found == variables->second.end() ? nullptr : found->second;
}

void VariablePoolComponent::SetVariable(int root, std::string key,
                                        std::shared_ptr<framework::Variable> variable) {
  // Creates the root if needed; a key already there takes the new variable.
  m_Variables[root].insert_or_assign(std::move(key), std::move(variable));
}

void VariablePoolComponent::ClearVariables(int root) {
  m_Variables.erase(root);
}

void VariablePoolComponent::OnDestroy() {
  m_Variables.clear();
}

}  // namespace services
