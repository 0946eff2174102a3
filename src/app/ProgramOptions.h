// The command line that the game and the driver share: where the data lives, the configuration laid over
// the defaults, the backend's address and the window's size.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Json.h"
#include "engine/Geometry.h"

namespace CLI {
class App;
}

namespace app {

struct ProgramOptions {
  std::string dataDir;
  std::string configFile;
  /// The configuration file's object, or an empty object.
  core::Json config = core::Json::Object();
  /// Empty: the local backend, inside the process, which the program starts before the game.
  std::string backendUrl;
  /// In pixels.
  engine::Vec2 size{540, 960};
  /// Every frame is drawn, as in the window: the pictures of a screen about to open are decoded beside the
  /// game's thread, from the first scene on, and those that a frame shows first are placed side by side.
  bool drawsEveryFrame = false;
};

/// Adds --version, --data-dir, --config, --backend and --size. `options` must outlive the parse.
void AddProgramOptions(CLI::App& app, ProgramOptions& options);

/// Reads what the parsed options name. Throws std::runtime_error with a message for the user.
void FinishProgramOptions(ProgramOptions& options);

/// "540x960" to pixels; nullopt when it is not two whole numbers from 1 to 16384.
std::optional<engine::Vec2> ParseSize(std::string_view text);

}  // namespace app
