// The log: lines go to standard error, and to a listener when one is set. Safe on any thread.
// Patterns are composite format strings: Log::Warning("Verify resource '{0}' failure.", name).
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace core {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  template <class... Args>
  static void Debug(std::string_view pattern, const Args&... args) {
    Write(LogLevel::Debug, pattern, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Info(std::string_view pattern, const Args&... args) {
    Write(LogLevel::Info, pattern, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(std::string_view pattern, const Args&... args) {
    Write(LogLevel::Warning, pattern, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(std::string_view pattern, const Args&... args) {
    Write(LogLevel::Error, pattern, fmt::make_format_args(args...));
  }

  /// Lines below this level are not printed; the listener hears them all the same.
  static void SetLevel(LogLevel level);

  /// Replaces the listener (empty for none). It is called under the log's lock and must not log.
  static void SetListener(Listener listener);

 private:
  static void Write(LogLevel level, std::string_view pattern, fmt::format_args args);
};

}  // namespace core
