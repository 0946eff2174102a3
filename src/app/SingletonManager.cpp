#include "app/SingletonManager.h"

#include <typeinfo>

#include "core/Log.h"
#include "core/TypeName.h"

namespace app {

void RegisterSingleton(IDestroyable& singleton) {
  SingletonManager::Instance().Register(singleton);
}

void SingletonManager::Initialize() {
  Register(*this);
}

void SingletonManager::Register(IDestroyable& singleton) {
  m_Singletons.push_back(Entry{.target = &singleton, .alive = singleton.AliveToken()});
}

void SingletonManager::DestroyAll() {
  const std::vector<Entry> snapshot = m_Singletons;
  // The manager is the first of its list: from its own Destroy on, nothing here may touch its members.
  const std::weak_ptr<const void> self = AliveToken();
  for (const Entry& entry : snapshot) {
    if (entry.alive.expired()) continue;
    core::Log::Warning("Destroying singleton instance: {0}", core::TypeName(typeid(*entry.target)));
    entry.target->Destroy();
  }
  if (!self.expired()) {
    m_Singletons.clear();
  } else if (HasInstance()) {
    // Made by a singleton that registered during the walk: what it holds belongs to the run that ends.
    Instance().m_Singletons.clear();
  }
}

}  // namespace app
