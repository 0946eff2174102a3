/*
 * Finds pools by a linear search over their names and ends them singly or all together.
 */
#include "framework/pool/ObjectPoolComponent.h"

#include <algorithm>

namespace framework {

void ObjectPoolComponent::DestroyPool(std::string_view name) {
  const auto found =
      std::find_if(m_Pools.begin(), m_Pools.end(), [&](const auto& pool) { return pool->Name() == name; });
  if (found == m_Pools.end()) return;
  std::unique_ptr<ObjectPoolBase> pool = std::move(*found);
  // The pool leaves the list before its objects are released, so their Release can no longer find
  // it by name.
  m_Pools.erase(found);
  pool->ReleaseAll(false);
}

void ObjectPoolComponent::OnShutdown() {
  // A second call, as from OnDestroy after a shutdown, finds an empty list and does nothing.
  auto pools = std::exchange(m_Pools, {});
  for (const auto& pool : pools) pool->ReleaseAll(true);
}

ObjectPoolBase* ObjectPoolComponent::Find(std::string_view name) const {
  for (const auto& pool : m_Pools) {
    if (pool->Name() == name) return pool.get();
  }
  return nullptr;
}

}  // namespace framework
