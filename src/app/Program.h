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

namespace app {

class Program {
 public:
  /// Shown until the game's own start-up exists.
  static constexpr std::string_view kFirstScene = "Assets/Game/Scenes/KitDemo.scene";

  /// Builds the first scene; throws engine::AssetError, naming the file and line, when it is broken.
  Program(core::Clock& clock, core::Random& random, ProgramOptions options, bool headless);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Runs one frame.
  void Step();

  engine::Engine& GetEngine() { return *m_Engine; }
  engine::Renderer& GetRenderer();
  const ProgramOptions& Options() const { return m_Options; }

 private:
  ProgramOptions m_Options;
  std::unique_ptr<engine::Engine> m_Engine;
};

/// Lets layouts name the game's own components.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace app
