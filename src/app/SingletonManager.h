// Knows every singleton of the run, in the order they were made, so that a soft restart can destroy them all.
// Main thread only: every singleton is first made there.
#pragma once

#include <memory>
#include <vector>

#include "app/IDestroyable.h"
#include "app/Singleton.h"

namespace app {

class SingletonManager final : public Singleton<SingletonManager> {
 public:
  /// Registers the manager itself, so that it is the first of its list.
  void Initialize();

  /// Does not keep the singleton alive; duplicates are not detected.
  void Register(IDestroyable& singleton);

  /// Destroys each singleton that still lives, in order, and empties the list. What registers meanwhile
  /// is dropped with it. An error of one Destroy ends the walk there and passes on.
  void DestroyAll();

  std::size_t Count() const { return m_Singletons.size(); }

 private:
  friend class Singleton<SingletonManager>;
  SingletonManager() = default;

  struct Entry {
    IDestroyable* target = nullptr;
    std::weak_ptr<const void> alive;
  };

  std::vector<Entry> m_Singletons;
};

}  // namespace app
