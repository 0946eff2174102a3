/*
 * Keeps pooled objects in the order in which they were added and marks each as out or free through
 * m_Spawned. SpawnFree and Unspawn flip that mark, and both Add and Unspawn end by trimming the
 * pool to its capacity. Objects that are out are spared by the trimming, so Count may exceed the
 * capacity for a while.
 */
#include "framework/pool/ObjectPool.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/Log.h"
#include "engine/task/Guarded.h"

namespace framework {

bool ObjectPoolBase::CanSpawn() const {
  return std::any_of(m_Objects.begin(), m_Objects.end(),
                     [](const auto& object) { return !object->m_Spawned; });
}

// An object added as spawned does not get OnSpawn. With a capacity of 2 and two objects out, a
// third added as free is released before Add returns.
void ObjectPoolBase::Add(std::unique_ptr<PooledObject> object, bool spawned) {
  if (!object)
    throw std::invalid_argument(fmt::format("An empty object cannot join the pool '{0}'.", m_Name));
  object->m_Spawned = spawned;
  m_Objects.push_back(std::move(object));
  ReleaseUnusedBeyond(m_Capacity);
}

// Takes the free object that was added first.
PooledObject* ObjectPoolBase::SpawnFree() {
  for (const auto& object : m_Objects) {
    if (object->m_Spawned) continue;
    object->m_Spawned = true;
    engine::Guarded("spawning a pooled object", [&] { object->OnSpawn(); });
    return object.get();
  }
  return nullptr;
}

void ObjectPoolBase::Unspawn(PooledObject& object) {
  const auto found = std::find_if(m_Objects.begin(), m_Objects.end(),
                                  [&](const auto& candidate) { return candidate.get() == &object; });
  if (found == m_Objects.end()) {
    throw std::logic_error(fmt::format("The object does not belong to the pool '{0}'.", m_Name));
  }
  // A second Unspawn must not run OnUnspawn again, so it ends with the warning.
  if (!object.m_Spawned) {
    core::Log::Warning("An object of the pool '{0}' was unspawned twice.", m_Name);
    return;
  }
  object.m_Spawned = false;
  engine::Guarded("unspawning a pooled object", [&] { object.OnUnspawn(); });
  // The object just returned may itself be released here, so callers should not use it afterwards.
  ReleaseUnusedBeyond(m_Capacity);
}

void ObjectPoolBase::ReleaseUnusedBeyond(std::size_t count) {
  // The oldest free objects go first.
  while (m_Objects.size() > count) {
    const auto free = std::find_if(m_Objects.begin(), m_Objects.end(),
                                   [](const auto& object) { return !object->m_Spawned; });
    // Everything left is out, so the pool stays above `count` until something is unspawned.
    if (free == m_Objects.end()) return;
    std::unique_ptr<PooledObject> released = std::move(*free);
    // The object leaves the list before its Release runs, so the pool no longer counts or offers
    // it.
    m_Objects.erase(free);
    engine::Guarded("releasing a pooled object", [&] { released->Release(false); });
  }
}

void ObjectPoolBase::ReleaseAll(bool isShutdown) {
  // Emptying the member first means that Release callbacks see a pool without objects.
  auto objects = std::exchange(m_Objects, {});
  for (const auto& object : objects) {
    engine::Guarded("releasing a pooled object", [&] { object->Release(isShutdown); });
  }
}

}  // namespace framework
