/*
 * Turns the command line into a ProgramOptions in two steps around the parse. AddProgramOptions
 * binds the flags to the fields and sets the defaults; FinishProgramOptions, called after the
 * parse, reads the configuration file and checks what the parser does not. Only the size is
 * checked during the parse itself.
 */
#include "app/ProgramOptions.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "core/File.h"
#include "core/Folders.h"
#include "core/Version.h"

namespace app {
namespace {

constexpr int kLargestSide = 16384;

std::optional<int> ParseSide(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so "540px" ends early and is refused
  // by the second test. Empty text and numbers too large for an int set the error; "0" and "-5"
  // fail the range.
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kLargestSide) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<engine::Vec2> ParseSize(std::string_view text) {
  // Splits at the first lowercase x: "540x960" gives "540" and "960", while "540x960x2" leaves
  // "960x2", which ParseSide refuses.
  const auto cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = ParseSide(text.substr(0, cross));
  const auto height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return engine::Vec2(static_cast<float>(*width), static_cast<float>(*height));
}

void AddProgramOptions(CLI::App& app, ProgramOptions& options) {
  app.set_version_flag("--version", std::string(core::AppVersion()));
  // Set before the option is added, since capture_default_str() records the value of that moment
  // for the help text.
  options.dataDir = core::DefaultDataFolder();
  app.add_option("--data-dir", options.dataDir, "Where the player's stores are kept")
      ->capture_default_str()
      ->type_name("DIR");
  app.add_option("--config", options.configFile, "A game configuration: a JSON object laid over the defaults")
      ->type_name("FILE");
  app.add_option(
         "--backend", options.backendUrl,
         "The backend's address, http:// or https://; without it the local backend runs inside the program")
      ->type_name("URL");
  app.add_option_function<std::string>(
         "--size",
         [&options](const std::string& text) {
           // Runs during the parse, so a bad size is reported like the parser's own errors, and
           // options.size keeps its earlier value.
           const auto size = ParseSize(text);
           if (!size)
             throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT in pixels, such as 540x960");
           options.size = *size;
         },
         "The size in pixels of the window, or of the driver's screenshots")
      ->type_name("WxH")
      ->default_str(fmt::format("{0}x{1}", options.size.x, options.size.y));
}

void FinishProgramOptions(ProgramOptions& options) {
  if (!options.configFile.empty()) {
    const auto text = core::TryReadFile(options.configFile);
    if (!text) throw std::runtime_error(fmt::format("{0}: cannot be read.", options.configFile));
    try {
      options.config = core::Json::Parse(*text);
    } catch (const core::JsonError& error) {
      throw std::runtime_error(fmt::format("{0}: {1}", options.configFile, error.what()));
    }
    // Valid JSON such as [1, 2] gets through Parse, but the program merges keys into this value
    // and so needs an object.
    if (!options.config.IsObject()) {
      throw std::runtime_error(
          fmt::format("{0}: the configuration must be a JSON object.", options.configFile));
    }
  }
  // An empty address passes, as it selects the local backend. The comparison is case-sensitive,
  // and a bare host name is refused.
  if (!options.backendUrl.empty() && !options.backendUrl.starts_with("http://") &&
      !options.backendUrl.starts_with("https://")) {
    throw std::runtime_error(fmt::format(
        "--backend: '{0}' is not an address that starts with http:// or https://.", options.backendUrl));
  }
  if (options.dataDir.empty()) throw std::runtime_error("--data-dir: there is no data folder.");
}

}  // namespace app
