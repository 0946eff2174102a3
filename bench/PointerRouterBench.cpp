// The hit test that every press, release and mouse move runs: the full board of a level screen under a popup.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/Clock.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/input/PointerRouter.h"
#include "engine/layout/Templates.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// 80 tiles of three graphics each, a top bar of ten buttons and a popup with its own canvas.
std::string BoardLayout() {
  std::string tiles;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 8; ++column) {
      tiles += fmt::format(
          R"(<Graphic name="tile" pos="{},{}" size="100,100"><Add type="Button" pressScale="1"/>)"
          R"(<Graphic name="bg" stretch="0" raycast="false"/><Graphic name="icon" size="80,80" raycast="false"/>)"
          R"(</Graphic>)",
          -350 + column * 100, 450 - row * 100);
    }
  }
  std::string bar;
  for (int i = 0; i < 10; ++i) {
    bar +=
        fmt::format(R"(<Graphic pos="{},860" size="90,90"><Add type="Button"/></Graphic>)", -450 + i * 100);
  }
  return fmt::format(R"(
    <Node stretch="0">
      <Node name="board" stretch="0">{}</Node>{}
      <Node name="popup" pos="0,-600" size="600,300"><Add type="Canvas" sortingOrder="100"/>
        <Graphic stretch="0"/><Graphic name="ok" size="300,100"><Add type="Button"/></Graphic>
      </Node>
    </Node>)",
                     tiles, bar);
}

void BM_HitTestBoard(benchmark::State& state) {
  core::SteppedClock clock;
  core::Random random(1);
  Engine engine(clock, random, {.assetFolder = AssetSource::DefaultFolder()});
  engine.GetTemplates().Parse(BoardLayout()).Instantiate();
  const PointerRouter router(engine.GetWorld());
  const Vec2 tileCentre = Vec2(-350, -450) - engine.GetWorld().ScreenRect().min;
  for (auto _ : state) benchmark::DoNotOptimize(router.HitAt(tileCentre));
  engine.GetWorld().Clear();
}
BENCHMARK(BM_HitTestBoard);

}  // namespace
}  // namespace engine
