// Runs a handler so that its error is logged and ends that handler, not the game.
#pragma once

#include <string_view>
#include <utility>

namespace engine {

/// Logs the exception that is being handled.
void LogCurrentException(std::string_view where) noexcept;

template <class Function>
void Guarded(std::string_view where, Function&& function) noexcept {
  try {
    std::forward<Function>(function)();
  } catch (...) {
    LogCurrentException(where);
  }
}

}  // namespace engine
