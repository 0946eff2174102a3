#include "framework/Framework.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/FileWriter.h"
#include "core/Log.h"
#include "core/TypeName.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/task/Guarded.h"
#include "framework/base/BaseComponent.h"

namespace framework {

std::vector<engine::Handle<FrameworkComponent>>& Framework::Components() {
  static std::vector<engine::Handle<FrameworkComponent>> components;
  return components;
}

HostOptions& Framework::Options() {
  static HostOptions options;
  return options;
}

void Framework::Register(FrameworkComponent& component) {
  auto& components = Components();
  std::erase_if(components, [](const auto& handle) { return !handle; });
  // Kept in step order; among equals, in the order of registration.
  const auto after = std::find_if(components.begin(), components.end(),
                                  [&](const auto& handle) { return handle->m_Order > component.m_Order; });
  components.insert(after, engine::Handle<FrameworkComponent>(component));
}

void Framework::Step(float elapseSeconds, float realElapseSeconds) {
  // A copy: a step may shut the framework down, or make new components.
  const auto components = Components();
  for (const auto& handle : components) {
    FrameworkComponent* component = handle.Get();
    if (!component || component->m_ShutDown) continue;
    engine::Guarded("a framework component's step",
                    [&] { component->OnStep(elapseSeconds, realElapseSeconds); });
  }
}

void Framework::Shutdown(ShutdownType type) {
  auto components = std::exchange(Components(), {});
  std::stable_sort(components.begin(), components.end(), [](const auto& a, const auto& b) {
    const auto rank = [](const auto& handle) { return handle ? ShutdownRank(handle->m_Order) : 0; };
    return rank(a) < rank(b);
  });
  // Kept from the last run, so that a second restart in the frame of the first asks for the same scene.
  static std::string launcherScene;
  for (const auto& handle : components) {
    if (const auto* base = dynamic_cast<const BaseComponent*>(handle.Get())) {
      launcherScene = base->LauncherScene();
    }
  }
  for (const auto& handle : components) {
    FrameworkComponent* component = handle.Get();
    if (!component || component->m_ShutDown) continue;
    component->m_ShutDown = true;
    engine::Guarded("a framework component's shutdown", [&] { component->OnShutdown(); });
    component->StopAllRoutines();
    component->Life().End();
  }

  engine::Engine& engine = engine::Engine::Current();
  // Whatever the run saved is on the disk before it ends or starts again.
  engine.GetFileWriter().Flush();
  if (type == ShutdownType::Quit) {
    engine.Quit();
  } else if (launcherScene.empty()) {
    core::Log::Error("There is no base component to name the launcher scene; the app quits.");
    engine.Quit();
  } else {
    core::Log::Info("Shutdown framework, the launcher scene '{0}' starts again.", launcherScene);
    engine.GetWorld().LoadScene(launcherScene);
  }
}

void Framework::ThrowMissing(const std::type_info& type) {
  throw std::logic_error(fmt::format("There is no framework component {0}.", core::TypeName(type)));
}

}  // namespace framework
