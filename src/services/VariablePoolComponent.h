// Holds the values of the pooled parameter bags: under each bag's root id, its variables by name. The
// variables go back to the reference pool when their root is cleared.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/FrameworkComponent.h"
#include "framework/reference/Variable.h"

namespace services {

class VariablePoolComponent final : public framework::FrameworkComponent {
 public:
  VariablePoolComponent();

  /// Null when the root or the key is missing, or the variable is not a T.
  template <class T>
  std::shared_ptr<T> GetVariable(int root, std::string_view key) const {
    return std::dynamic_pointer_cast<T>(Find(root, key));
  }

  /// Replaces a variable stored before under that key.
  void SetVariable(int root, std::string key, std::shared_ptr<framework::Variable> variable);

  /// True when the root and the key exist; `variable` is then the value, or null when it is not a T.
  template <class T>
  bool TryGetVariable(int root, std::string_view key, std::shared_ptr<T>& variable) const {
    if (!HasVariable(root, key)) return false;
    variable = GetVariable<T>(root, key);
    return true;
  }

  bool HasVariable(int root, std::string_view key) const { return Find(root, key) != nullptr; }
  bool HasRoot(int root) const { return m_Variables.contains(root); }

  /// Releases the root's variables and forgets the root.
  void ClearVariables(int root);

 protected:
  void OnDestroy() override;

 private:
  using Variables = std::map<std::string, std::shared_ptr<framework::Variable>, std::less<>>;

  std::shared_ptr<framework::Variable> Find(int root, std::string_view key) const;

  std::unordered_map<int, Variables> m_Variables;
};

}  // namespace services
