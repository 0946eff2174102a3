// The registry of the framework's components, their frame step and their shutdown. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Handle.h"
#include "framework/FrameworkComponent.h"
#include "framework/localization/Language.h"
#include "framework/resource/ResourceMode.h"

namespace engine {
class ComponentRegistry;
}

namespace framework {

enum class ShutdownType {
  Restart,  ///< The launcher scene is loaded again at the end of the frame.
  Quit,     ///< The app ends.
};

/// What the program decides, over what the launcher scene says. Outlives a restart.
struct HostOptions {
  std::string caFile;  ///< Certificates to trust in place of the system's.
  std::optional<ResourceMode> resourceMode;
  std::optional<Language> deviceLanguage;
};

class Framework {
 public:
  /// The registered component of that class, or null.
  template <class T>
  static T* Find() {
    for (const auto& component : Components()) {
      if (T* match = dynamic_cast<T*>(component.Get())) return match;
    }
    return nullptr;
  }

  /// As Find, but a missing component is an error.
  template <class T>
  static T& Get() {
    T* component = Find<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }

  /// Shuts every component down and forgets them all. May be called from inside any step or handler.
  /// The components stay in the scene until the frame ends, and start no new work meanwhile.
  static void Shutdown(ShutdownType type);

  /// For a driver on a stepped clock: blocks until pending HTTP traffic has finished, so that the next
  /// frame delivers it. No transfer is waited for longer than `patienceSeconds` of wall time in all.
  static void WaitForTraffic(double patienceSeconds = 2);

  static HostOptions& Options();

 private:
  friend class BaseComponent;
  friend class FrameworkComponent;

  static std::vector<engine::Handle<FrameworkComponent>>& Components();
  static void Register(FrameworkComponent& component);
  static void Step(float elapseSeconds, float realElapseSeconds);
  [[noreturn]] static void ThrowMissing(const std::type_info& type);
};

/// Lets layouts name the framework's components.
void RegisterFrameworkComponents(engine::ComponentRegistry& registry);

}  // namespace framework
