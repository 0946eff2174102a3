// The real window, which needs a display: scripts/test runs this test under Xvfb when there is none.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/Program.h"
#include "backend/LocalBackend.h"
#include "core/Clock.h"
#include "core/File.h"
#include "core/Random.h"
#include "core/TypeName.h"
#include "engine/Engine.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "framework/Framework.h"
#include "framework/ui/FormLogic.h"
#include "framework/ui/UIComponent.h"
#include "launch/LocalBackendLauncher.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

TEST(ProgramWindowTest, StartsUpInTheWindowAndFollowsTheMouseTheKeysAndTheSize) {
  if (!HasDisplay()) GTEST_SKIP() << "There is no display; scripts/test runs this under Xvfb.";

  engine::Window window("Goldlink", {540, 960});
  EXPECT_EQ(window.PixelSize(), engine::Vec2(540, 960));
  EXPECT_FALSE(window.IsMinimised());

  tests::TempDir dataDir;
  // A device that has chosen its language and agreed before, so that start-up goes straight through.
  core::WriteFileAtomically(std::filesystem::path(dataDir.Path()) / "settings.json",
                            R"({"Setting.Language":"English","PrivacyPolicy0":true})");
  core::SteppedClock clock;
  core::Random random{3};
  ProgramOptions options;
  options.dataDir = dataDir.Path();
  options.size = window.PixelSize();
  const auto server = launch::StartLocalBackend(options);
  // A player past both guides, so that start-up ends on the home screen.
  server->PresetNewPlayers([](backend::Player& player) {
    player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
  });
  Program program(clock, random, options, /*headless=*/true);
  engine::Engine& engine = program.GetEngine();
  EXPECT_EQ(engine.ScreenSize(), engine::Vec2(1080, 1920));

  const auto openForm = [&](std::string_view name) -> framework::FormLogic* {
    for (framework::FormLogic* form : framework::Framework::Get<framework::UIComponent>().LoadedForms()) {
      if (core::TypeName(typeid(*form)) == name) return form;
    }
    return nullptr;
  };
  const auto homeIsUp = [&] {
    return framework::Framework::Find<framework::UIComponent>() && openForm("MainForm");
  };

  // Start-up runs in the window until the home screen is up.
  constexpr int kStartUpFrames = 10 * 60;
  for (int frame = 0; frame < kStartUpFrames && !homeIsUp(); ++frame) {
    framework::Framework::WaitForTraffic();
    engine::ReadWindowEvents(window, engine);
    clock.Advance(1.0 / 60);
    program.Step();
    window.Show(program.GetRenderer().BuildDrawList(window.PixelSize()));
  }
  EXPECT_FALSE(engine.IsQuitting());
  ASSERT_TRUE(homeIsUp()) << "start-up did not reach the home screen";
  for (int frame = 0; frame < 60; ++frame) {  // until the home screen has settled
    framework::Framework::WaitForTraffic();
    engine::ReadWindowEvents(window, engine);
    clock.Advance(1.0 / 60);
    program.Step();
  }

  // A click of the real mouse on the settings button, through the display server, opens the settings.
  const engine::Rect screen = engine.GetWorld().ScreenRect();
  const engine::Vec2 centre =
      openForm("MainForm")->Object().FindById("varSet")->GetTransform().WorldRect().Centre();
  const float scale = window.PixelSize().x / screen.Width();
  const int x = static_cast<int>((centre.x - screen.min.x) * scale);
  const int y = static_cast<int>((screen.max.y - centre.y) * scale);
  const auto runFramesUntil = [&](const std::function<bool()>& done) {
    for (int frame = 0; frame < 60 && !done(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      framework::Framework::WaitForTraffic();
      engine::ReadWindowEvents(window, engine);
      clock.Advance(1.0 / 60);
      program.Step();
    }
  };
  const auto xdotool = [](const std::string& commands) {
    return std::system(fmt::format("xdotool search --sync --name '^Goldlink$' {0} >/dev/null 2>&1", commands)
                           .c_str()) == 0;
  };
  if (!xdotool(fmt::format("mousemove --window %1 {0} {1} click 1", x, y))) {
    GTEST_SKIP() << "xdotool could not click the window";
  }
  runFramesUntil([&] { return openForm("SettingForm") != nullptr; });
  EXPECT_NE(openForm("SettingForm"), nullptr);

  // Escape is the back key, which closes the settings.
  runFramesUntil([] { return false; });  // let the popup scale in
  ASSERT_TRUE(xdotool("windowfocus --sync %1 key Escape"));
  runFramesUntil([&] { return openForm("SettingForm") == nullptr; });
  EXPECT_EQ(openForm("SettingForm"), nullptr);

  // A taller window makes a taller screen, up to 9:21.
  ASSERT_TRUE(xdotool("windowsize --sync %1 450 1000"));
  runFramesUntil([&] { return engine.ScreenSize().y != 1920; });
  EXPECT_EQ(engine.ScreenSize(), engine::Vec2(1080, 2400));
  ASSERT_TRUE(xdotool("windowsize --sync %1 540 960"));
  runFramesUntil([&] { return engine.ScreenSize().y == 1920; });

  // The window shows the home screen, not an empty frame: sky at the top, hills at the bottom.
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
