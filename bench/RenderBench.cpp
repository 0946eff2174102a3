// Building a frame's draw list, which happens every frame, and drawing it in software, which screenshots and
// windows without a GPU do.
#include <benchmark/benchmark.h>

#include "bench/KitFrame.h"
#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

void BM_BuildDrawList(benchmark::State& state) {
  KitFrame frame(Vec2{540, 960});
  for (auto _ : state)
    benchmark::DoNotOptimize(frame.engine.GetRenderer().BuildDrawList({1080, 1920}).vertices.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_RasterizeFrame(benchmark::State& state) {
  KitFrame frame(Vec2{540, 960});
  const Vec2 size{static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
  for (auto _ : state) benchmark::DoNotOptimize(frame.engine.GetRenderer().Capture(size).Row(0));
}
BENCHMARK(BM_RasterizeFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
