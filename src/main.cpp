// goldlink: the game in a desktop window. Options, wiring and the frame loop.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/Program.h"
#include "app/ProgramOptions.h"
#include "backend/LocalBackend.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "launch/LocalBackendLauncher.h"
#include "platform/AddressOpener.h"
#include "platform/desktop/DesktopAddressOpener.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The frame limit: the display's refresh may come on top, or not at all.
constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);
/// While minimised nothing is drawn, and the loop only listens for the window to come back.
constexpr auto kMinimisedNap = std::chrono::milliseconds(50);

constexpr std::string_view kNoDisplay =
    "Play without one through goldlink-driver, or let scripts/run do that for you.\n";

/// A desktop session names its display; without one, the video system may still find a console to take over.
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

int Play(app::ProgramOptions options) {
  if (!HasDisplay()) {
    std::cerr
        << "goldlink: there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
        << kNoDisplay;
    return 1;
  }
  std::optional<engine::Window> window;
  try {
    window.emplace("Goldlink", options.size);
  } catch (const std::runtime_error& error) {
    std::cerr << "goldlink: there is no display to open a window on (" << error.what() << ").\n"
              << kNoDisplay;
    return 1;
  }

  core::SystemClock clock;
  core::Random random;
  options.size = window->PixelSize();
  options.drawsEveryFrame = true;
  // Only the window hands addresses to the desktop; the driver merely logs them.
  platform::AddressOpener::SetCurrent(std::make_unique<platform::DesktopAddressOpener>());
  // Started before the program and stopped after it, so that the game never finds it gone.
  const std::unique_ptr<backend::LocalBackend> localBackend = launch::StartLocalBackend(options);
  app::Program program(clock, random, std::move(options), /*headless=*/false);
  engine::Engine& engine = program.GetEngine();

  auto next = Clock::now();
  while (!engine.IsQuitting()) {
    engine::ReadWindowEvents(*window, engine);
    if (window->IsMinimised()) {
      // The engine still hears the window come back; the app itself is paused meanwhile.
      program.Step();
      std::this_thread::sleep_for(kMinimisedNap);
      next = Clock::now();
      continue;
    }
    program.Step();
    window->Show(program.GetRenderer().BuildDrawList(window->PixelSize()));

    next += kFrame;
    const auto now = Clock::now();
    if (next > now) {
      std::this_thread::sleep_until(next);
    } else if (now - next > 4 * kFrame) {
      next = now;  // After a stall, do not rush to catch up.
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Goldlink: join matching tiles, clear the board and earn gold.", "goldlink");
  app::ProgramOptions options;
  app::AddProgramOptions(cli, options);
  CLI11_PARSE(cli, argc, argv);

  try {
    app::FinishProgramOptions(options);
    return Play(std::move(options));
  } catch (const std::exception& error) {
    std::cerr << "goldlink: " << error.what() << '\n';
    return 1;
  }
}
