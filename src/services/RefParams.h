// A pooled bag of named values, which live in the variable pool under the bag's own root id. Each bag draws
// a new id, so the values of a bag that went back to the pool can never be read through another. Entity
// parameters, request arguments and reward parameters build on it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/reference/ReferencePool.h"
#include "framework/reference/Variable.h"

namespace services {

class VariablePoolComponent;

class RefParams : public framework::Reference {
 public:
  /// A bag from the reference pool with a new id.
  static std::shared_ptr<RefParams> Acquire();

  /// Draws the bag's id from the entity id counter.
  void CreateRoot();

  /// Wraps the value in a pooled variable.
  template <class T>
  void Set(std::string key, T value) {
    Set(std::move(key), framework::Var<T>::Create(std::move(value)));
  }

  template <class T>
  void Set(std::string key, std::shared_ptr<framework::Var<T>> variable) {
    SetVariable(std::move(key), std::move(variable));
  }

  /// The stored variable when it holds a T, else `defaultValue`.
  template <class T>
  std::shared_ptr<framework::Var<T>> Get(std::string_view key,
                                         std::shared_ptr<framework::Var<T>> defaultValue = nullptr) const {
    std::shared_ptr<framework::Var<T>> variable;
    TryGet(key, variable);
    return variable ? variable : defaultValue;
  }

  /// True when the key was set; `variable` is null when what is stored is not a T.
  template <class T>
  bool TryGet(std::string_view key, std::shared_ptr<framework::Var<T>>& variable) const {
    std::shared_ptr<framework::Variable> stored;
    if (!TryGetVariable(key, stored)) return false;
    variable = std::dynamic_pointer_cast<framework::Var<T>>(stored);
    return true;
  }

  /// ClearDirtyData, then the bag's values go back to the pool.
  void Clear() override;

  /// The root id of the bag's values.
  int Id = 0;

 protected:
  /// What a derived bag drops when it goes back to the pool.
  virtual void ClearDirtyData() {}

 private:
  void SetVariable(std::string key, std::shared_ptr<framework::Variable> variable);
  bool TryGetVariable(std::string_view key, std::shared_ptr<framework::Variable>& variable) const;
};

}  // namespace services
