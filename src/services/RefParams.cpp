/*
 * Implements the bag as a handle that holds just a root id; setting, reading and clearing are
 * passed to the variable pool under it.
 */
#include "services/RefParams.h"

#include "app/GFUtilityExtension.h"
#include "framework/Framework.h"
#include "services/VariablePoolComponent.h"

namespace services {

std::shared_ptr<RefParams> RefParams::Acquire() {
  auto params = framework::ReferencePool::Acquire<RefParams>();
  // Pooled objects are reused, so the new id must be drawn before any value is set.
  params->CreateRoot();
  return params;
}

void RefParams::CreateRoot() {
  Id = app::GFUtilityExtension::GenerateEntityId();
}

void RefParams::SetVariable(std::string key, std::shared_ptr<framework::Variable> variable) {
  framework::Framework::Get<VariablePoolComponent>().SetVariable(Id, std::move(key), std::move(variable));
}

// A missing pool reads as a key that was never set.
bool RefParams::TryGetVariable(std::string_view key, std::shared_ptr<framework::Variable>& variable) const {
  const auto* pool = framework::Framework::Find<VariablePoolComponent>();
  return pool && pool->TryGetVariable(Id, key, variable);
}

void RefParams::Clear() {
  // Runs first, while the bag's values can still be read.
  ClearDirtyData();
  // At the end of a run the pool may be gone already, and with it the values.
  if (auto* pool = framework::Framework::Find<VariablePoolComponent>()) pool->ClearVariables(Id);
}

}  // namespace services
