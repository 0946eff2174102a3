// The kit's showcase scene in an engine of its own, with its atlas packed: the frame that the drawing
// benchmarks build and draw again and again.
#pragma once

#include "core/Clock.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Geometry.h"
#include "engine/assets/AssetSource.h"
#include "engine/layout/Templates.h"
#include "engine/render/Renderer.h"
#include "tests/engine/support/KitScene.h"
#include "tests/support/TempDir.h"

namespace engine {

struct KitFrame {
  ::tests::TempDir dataDir;
  core::SteppedClock clock;
  core::Random random{1};
  Engine engine{clock, random, {.assetFolder = AssetSource::DefaultFolder(), .dataFolder = dataDir.Path()}};

  explicit KitFrame(Vec2 targetSize) {
    engine.GetTemplates().Parse(tests::kKitScene).Instantiate();
    engine.GetRenderer().BuildDrawList(targetSize);  // packs the atlas
  }
};

}  // namespace engine
