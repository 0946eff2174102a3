// The real window, which needs a display: scripts/test runs this test under Xvfb when there is none.
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/Program.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "tests/support/TempDir.h"
#include "ui/KitShowcase.h"

namespace app {
namespace {

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

TEST(ProgramWindowTest, ShowsTheFirstSceneAndTakesTheMouse) {
  if (!HasDisplay()) GTEST_SKIP() << "There is no display; scripts/test runs this under Xvfb.";

  engine::Window window("Goldlink", {540, 960});
  EXPECT_EQ(window.PixelSize(), engine::Vec2(540, 960));
  EXPECT_FALSE(window.IsMinimised());

  tests::TempDir dataDir;
  core::SteppedClock clock;
  core::Random random{3};
  ProgramOptions options;
  options.dataDir = dataDir.Path();
  options.size = window.PixelSize();
  Program program(clock, random, options, /*headless=*/true);
  engine::Engine& engine = program.GetEngine();
  EXPECT_EQ(engine.ScreenSize(), engine::Vec2(1080, 1920));

  for (int frame = 0; frame < 30; ++frame) {
    engine::ReadWindowEvents(window, engine);
    clock.Advance(1.0 / 60);
    program.Step();
    window.Show(program.GetRenderer().BuildDrawList(window.PixelSize()));
  }
  EXPECT_FALSE(engine.IsQuitting());

  // A click of the real mouse on the main button, through the display server, reaches it.
  auto& showcase = *engine.GetWorld().FindFirst<ui::KitShowcase>();
  const int gold = showcase.Gold();
  const engine::Rect screen = engine.GetWorld().ScreenRect();
  const engine::Vec2 centre =
      engine.GetWorld().FindByName("KitDemo")->FindById("play")->GetTransform().WorldRect().Centre();
  const float scale = window.PixelSize().x / screen.Width();
  const int x = static_cast<int>((centre.x - screen.min.x) * scale);
  const int y = static_cast<int>((screen.max.y - centre.y) * scale);
  const std::string click = fmt::format(
      "xdotool search --sync --name '^Goldlink$' mousemove --window %1 {0} {1} click 1 >/dev/null 2>&1", x,
      y);
  if (std::system(click.c_str()) != 0) GTEST_SKIP() << "xdotool could not click the window";
  for (int frame = 0; frame < 20 && showcase.Gold() == gold; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    engine::ReadWindowEvents(window, engine);
    clock.Advance(1.0 / 60);
    program.Step();
  }
  EXPECT_EQ(showcase.Gold(), gold + ui::KitShowcase::kPlayGold);

  // The window shows the scene, not an empty frame: sky at the top, hills at the bottom.
  window.Show(program.GetRenderer().BuildDrawList(window.PixelSize()));
  const engine::Bitmap frame = window.Capture();
  ASSERT_EQ(frame.Width(), 540);
  const engine::Pixel sky = frame.At(20, 20);
  const engine::Pixel hills = frame.At(270, 950);
  EXPECT_NE(sky, hills);
  EXPECT_GT((sky & 0xFF), (sky >> 16 & 0xFF)) << "the sky is blue";
  EXPECT_GT((hills >> 8 & 0xFF), (hills >> 16 & 0xFF)) << "the hills are green";
}

}  // namespace
}  // namespace app
