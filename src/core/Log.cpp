/*
 * Formats each line on the calling thread, then prints it and hands it to the listener under one
 * mutex, so both get the lines in the same order. A single Output, built on first use, holds the
 * logger, the listener and the mutex.
 */
#include "core/Log.h"

#include <array>
#include <mutex>

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace core {
namespace {

struct Output {
  Output() {
    logger.set_pattern("%T.%e %^%-7l%$ %v");
    logger.set_level(spdlog::level::info);
  }

  std::mutex mutex;
  Log::Listener listener;
  spdlog::logger logger{"goldlink", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
};

Output& TheOutput() {
  static Output output;
  return output;
}

spdlog::level::level_enum ToLibraryLevel(LogLevel level) {
  // Indexed by LogLevel, so the order must match that enum: Warning is 2 and picks warn.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                               spdlog::level::err};
  return kLevels.at(static_cast<std::size_t>(level));
}

std::string FormatLine(std::string_view pattern, fmt::format_args args) {
  try {
    return fmt::vformat(pattern, args);
  } catch (const fmt::format_error&) {
    return std::string(pattern);  // A line with a broken pattern is still worth reading.
  }
}

}  // namespace

void Log::SetLevel(LogLevel level) {
  TheOutput().logger.set_level(ToLibraryLevel(level));
}

void Log::SetListener(Listener listener) {
  // Waits for a line being delivered, so the former listener is no longer running once this
  // returns.
  const std::scoped_lock lock(TheOutput().mutex);
  TheOutput().listener = std::move(listener);
}

void Log::Write(LogLevel level, std::string_view pattern, fmt::format_args args) {
  const std::string line = FormatLine(pattern, args);
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  // Passed as finished text, so braces that came in with an argument are not read as a pattern
  // again.
  output.logger.log(ToLibraryLevel(level), spdlog::string_view_t(line));
  if (output.listener) output.listener(level, line);
}

}  // namespace core
