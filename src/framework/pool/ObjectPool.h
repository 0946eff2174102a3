// A single-spawn pool: each of its objects is out with at most one user at a time.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"

namespace framework {

/// Wraps something costly to make, such as a scene object, for a pool.
class PooledObject : public engine::Trackable {
 public:
  virtual ~PooledObject() = default;

  bool IsSpawned() const { return m_Spawned; }

 protected:
  virtual void OnSpawn() {}
  virtual void OnUnspawn() {}
  /// The pool lets go of the wrapper for good: destroy what it wraps.
  virtual void Release(bool isShutdown) = 0;

 private:
  friend class ObjectPoolBase;

  bool m_Spawned = false;
};

class ObjectPoolBase : public engine::Trackable {
 public:
  /// Objects beyond `capacity` are released as soon as they are not out.
  ObjectPoolBase(std::string name, std::size_t capacity) : m_Name(std::move(name)), m_Capacity(capacity) {}
  virtual ~ObjectPoolBase() = default;

  const std::string& Name() const { return m_Name; }
  std::size_t Capacity() const { return m_Capacity; }
  std::size_t Count() const { return m_Objects.size(); }
  /// Whether an object is free to spawn.
  bool CanSpawn() const;

  void Unspawn(PooledObject& object);
  /// Releases every object that is not out.
  void ReleaseAllUnused() { ReleaseUnusedBeyond(0); }
  /// Releases every object, also those that are out.
  void ReleaseAll(bool isShutdown);

 protected:
  void Add(std::unique_ptr<PooledObject> object, bool spawned);
  PooledObject* SpawnFree();

 private:
  friend class ObjectPoolComponent;

  void ReleaseUnusedBeyond(std::size_t count);

  std::string m_Name;
  std::size_t m_Capacity;
  std::vector<std::unique_ptr<PooledObject>> m_Objects;
};

template <class T>
class ObjectPool final : public ObjectPoolBase {
 public:
  using ObjectPoolBase::ObjectPoolBase;

  /// `spawned`: the caller is using it already.
  engine::Handle<T> Register(std::unique_ptr<T> object, bool spawned) {
    engine::Handle<T> handle = object.get();
    Add(std::move(object), spawned);
    return handle;
  }

  /// Null when none is free.
  T* Spawn() { return static_cast<T*>(SpawnFree()); }
};

}  // namespace framework
