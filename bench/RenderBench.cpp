// Building a frame's draw list, which happens every frame, and drawing it in software, which screenshots and
// windows without a GPU do.
#include <benchmark/benchmark.h>

#include "core/Clock.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/layout/Templates.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "tests/engine/support/KitScene.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

struct KitFrame {
  ::tests::TempDir dataDir;
  core::SteppedClock clock;
  core::Random random{1};
  Engine engine{clock, random, {.assetFolder = AssetSource::DefaultFolder(), .dataFolder = dataDir.Path()}};

  KitFrame() {
    engine.GetTemplates().Parse(tests::kKitScene).Instantiate();
    engine.GetRenderer().Capture({540, 960});  // packs the atlas
  }
};

void BM_BuildDrawList(benchmark::State& state) {
  KitFrame frame;
  for (auto _ : state)
    benchmark::DoNotOptimize(frame.engine.GetRenderer().BuildDrawList({1080, 1920}).vertices.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_RasterizeFrame(benchmark::State& state) {
  KitFrame frame;
  const Vec2 size{static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
  for (auto _ : state) benchmark::DoNotOptimize(frame.engine.GetRenderer().Capture(size).Row(0));
}
BENCHMARK(BM_RasterizeFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
