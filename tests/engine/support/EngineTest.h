// A headless engine on a stepped clock, with the baked assets and a data folder of its own.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/Log.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/Templates.h"
#include "engine/scene/World.h"
#include "tests/support/TempDir.h"

namespace engine {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest() {
    core::Log::SetListener([this](core::LogLevel level, std::string_view line) {
      if (level == core::LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~EngineTest() override { core::Log::SetListener({}); }

  void StepFrames(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.Advance(kFrame);
      engine.Step();
    }
  }
  void Step(double seconds) { StepFrames(static_cast<int>(std::lround(seconds / kFrame))); }

  /// Builds a root object from layout text.
  SceneObject& Build(std::string layout) {
    return engine.GetTemplates().Parse(std::move(layout)).Instantiate();
  }

  std::vector<std::string> errors;  ///< The lines logged at the error level.
  tests::TempDir dataDir;
  core::SteppedClock clock;
  core::Random random{1};
  Engine engine{clock, random, {.assetFolder = AssetSource::DefaultFolder(), .dataFolder = dataDir.Path()}};
  World& world = engine.GetWorld();
};

}  // namespace engine
