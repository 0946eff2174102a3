// The game's wiring, which the window and the driver share: the engine on a given clock and generator,
// the components that layouts can name, and the first scene.
#pragma once

#include <memory>
#include <string_view>

#include "app/ProgramOptions.h"

namespace core {
class Clock;
class Random;
}  // namespace core

namespace engine {
class ComponentRegistry;
class Engine;
class Renderer;
}  // namespace engine

namespace platform::desktop {
class DesktopAdMediation;
}

namespace app {

class Program {
 public:
  /// Where every run starts, and a soft restart starts again.
  static constexpr std::string_view kFirstScene = "Assets/Game/Scenes/Launcher.scene";

  /// Builds the first scene, talking to the backend at `options.backendUrl`. Throws std::invalid_argument
  /// without that address, and engine::AssetError, naming the file and line, when the scene is broken.
  Program(core::Clock& clock, core::Random& random, ProgramOptions options, bool headless);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Runs one frame.
  void Step();

  engine::Engine& GetEngine() { return *m_Engine; }
  engine::Renderer& GetRenderer();
  const ProgramOptions& Options() const { return m_Options; }
  /// The desktop's ads, which the driver steers.
  platform::desktop::DesktopAdMediation& DesktopAds() { return *m_DesktopAds; }

 private:
  ProgramOptions m_Options;
  std::unique_ptr<engine::Engine> m_Engine;
  platform::desktop::DesktopAdMediation* m_DesktopAds = nullptr;
};

/// Lets layouts name the game's own components.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace app
