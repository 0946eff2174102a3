/*
 * Loads object templates as scenes and keeps track of them by asset name. A name stands in
 * m_Loading while its load runs and moves to m_Loaded once the template is instantiated. The load
 * is bound to the lifetime in its m_Loading entry, so erasing the entry is what calls it off. The
 * outcome is reported as an event, while a scene that is called off gets none.
 */
#include "framework/scene/SceneComponent.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/Log.h"
#include "engine/layout/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"

namespace framework {
namespace {

// Without an event component the report is dropped.
void Report(SceneComponent& sender, std::shared_ptr<GameEvent> event) {
  if (auto* events = Framework::Find<EventComponent>()) events->Fire(&sender, std::move(event));
}

}  // namespace

void SceneComponent::LoadScene(const std::string& assetName, int priority, UserData userData) {
  if (IsShutDown()) return;
  // A scene object that was destroyed elsewhere leaves an empty handle. Dropping it first lets the
  // scene be loaded again.
  std::erase_if(m_Loaded, [](const auto& scene) { return !scene.second; });
  if (m_Loaded.contains(assetName) || m_Loading.contains(assetName)) {
    throw std::logic_error(fmt::format("The scene '{0}' is loaded or loading already.", assetName));
  }
  // The captures are copies, because the callback runs after LoadScene has returned. The entry is
  // erased before the report, so a listener no longer finds the scene among those loading.
  const auto fail = [this, assetName, userData](const std::string& errorMessage) {
    m_Loading.erase(assetName);
    auto failed = SceneLoadFailed::Create(userData);
    failed->assetName = assetName;
    failed->errorMessage = errorMessage;
    Report(*this, std::move(failed));
  };
  const auto succeed = [this, assetName, userData,
                        fail](std::shared_ptr<const engine::ObjectTemplate> layout) {
    engine::SceneObject* root = nullptr;
    // A template that arrives but cannot be instantiated ends in the same failure event as one
    // that does not load.
    try {
      root = &layout->Instantiate();
    } catch (const std::exception& error) {
      fail(error.what());
      return;
    }
    m_Loading.erase(assetName);
    m_Loaded.insert_or_assign(assetName, engine::Handle<engine::SceneObject>(root));
    auto loaded = SceneLoaded::Create(userData);
    loaded->assetName = assetName;
    Report(*this, std::move(loaded));
  };
  // The load is tied to an entry of its own, so that unloading a scene that is loading calls it off.
  engine::Lifetime& loading = m_Loading[assetName];
  Framework::Get<ResourceComponent>().LoadAsset<engine::ObjectTemplate>(loading, assetName, priority, succeed,
                                                                        fail);
}

void SceneComponent::UnloadScene(const std::string& assetName) {
  if (const auto loaded = m_Loaded.find(assetName); loaded != m_Loaded.end()) {
    if (engine::SceneObject* root = loaded->second.Get()) root->Destroy();
    m_Loaded.erase(loaded);
  } else if (!m_Loading.erase(assetName)) {
    core::Log::Warning("The scene '{0}' is neither loaded nor loading.", assetName);
  }
}

std::vector<std::string> SceneComponent::LoadedScenes() const {
  std::vector<std::string> names;
  for (const auto& [name, root] : m_Loaded) {
    // Empty handles are cleared out only by a later load or unload, so they are skipped here.
    if (root) names.push_back(name);
  }
  return names;
}

std::vector<std::string> SceneComponent::LoadingScenes() const {
  std::vector<std::string> names;
  for (const auto& [name, lifetime] : m_Loading) names.push_back(name);
  return names;
}

// Ending the lifetimes calls off the loads. The loaded scenes are only forgotten, as no Destroy is
// called here.
void SceneComponent::OnShutdown() {
  m_Loading.clear();
  m_Loaded.clear();
}

}  // namespace framework
