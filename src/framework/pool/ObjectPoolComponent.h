// Holds the object pools, by name. Keep a pool in an engine::Handle: a shutdown destroys it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "framework/pool/ObjectPool.h"

namespace framework {

class ObjectPoolComponent final : public FrameworkComponent {
 public:
  /// Takes over the pool of that name, or makes it. A pool of that name with another class is an error.
  template <class T>
  ObjectPool<T>& GetOrCreatePool(const std::string& name, std::size_t capacity) {
    if (!HasPool(name)) m_Pools.push_back(std::make_unique<ObjectPool<T>>(name, capacity));
    return dynamic_cast<ObjectPool<T>&>(*Find(name));
  }

  bool HasPool(std::string_view name) const { return Find(name) != nullptr; }

  /// Releases all its objects, also those that are out.
  void DestroyPool(std::string_view name);

 private:
  void OnShutdown() override;
  void OnDestroy() override { OnShutdown(); }

  ObjectPoolBase* Find(std::string_view name) const;

  std::vector<std::unique_ptr<ObjectPoolBase>> m_Pools;
};

}  // namespace framework
