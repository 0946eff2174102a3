// Loads scenes beside the launcher scene, and unloads them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "framework/resource/AssetEvents.h"

namespace framework {

struct SceneLoaded final : AssetEvent<SceneLoaded> {};
struct SceneLoadFailed final : AssetFailureEvent<SceneLoadFailed> {};

class SceneComponent final : public FrameworkComponent {
 public:
  /// SceneLoaded or SceneLoadFailed follows in a later frame. A scene that is loaded or loading is an error.
  void LoadScene(const std::string& assetName, int priority = 0, UserData userData = {});
  /// Destroys a loaded scene, or calls off one that is loading.
  void UnloadScene(const std::string& assetName);

  std::vector<std::string> LoadedScenes() const;
  std::vector<std::string> LoadingScenes() const;

 private:
  void OnShutdown() override;

  std::map<std::string, engine::Handle<engine::SceneObject>> m_Loaded;
  std::map<std::string, engine::Lifetime> m_Loading;
};

}  // namespace framework
