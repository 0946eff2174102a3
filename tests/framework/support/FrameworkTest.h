// A headless engine on a stepped clock with an asset folder of the test's own, for the framework's tests.
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/Log.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/Templates.h"
#include "engine/scene/World.h"
#include "framework/Framework.h"
#include "tests/support/TempDir.h"

namespace framework {

class FrameworkTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  FrameworkTest() {
    core::Log::SetListener([this](core::LogLevel level, std::string_view line) {
      if (level >= core::LogLevel::Warning) logged.emplace_back(line);
    });
  }
  ~FrameworkTest() override {
    Framework::Shutdown(ShutdownType::Quit);
    world.Clear();
    core::Log::SetListener({});
  }

  void StepFrames(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.Advance(kFrame);
      engine.Step();
    }
  }
  void Step(double seconds) { StepFrames(static_cast<int>(std::lround(seconds / kFrame))); }

  /// Writes a file into the asset folder.
  void WriteAsset(const std::string& assetPath, std::string_view bytes) {
    const std::filesystem::path path = assets / assetPath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  /// Builds a root object from layout text.
  engine::SceneObject& Build(std::string layout) {
    return engine.GetTemplates().Parse(std::move(layout)).Instantiate();
  }

  std::vector<std::string> logged;  ///< Warnings and errors.
  tests::TempDir assets;
  tests::TempDir dataDir;
  core::SteppedClock clock;
  core::Random random{1};
  engine::Engine engine{clock, random, {.assetFolder = assets.Path(), .dataFolder = dataDir.Path()}};
  engine::World& world = engine.GetWorld();
  engine::ComponentRegistry& registry = engine.GetComponentRegistry();
};

}  // namespace framework
