/*
 * Turns the exception being handled into one line of the log.
 */
#include "engine/task/Guarded.h"

#include <exception>

#include "core/Log.h"

namespace engine {

void LogCurrentException(std::string_view where) noexcept {
  try {
    // Needs an exception in handling; without one this calls std::terminate.
    throw;
  } catch (const std::exception& error) {
    core::Log::Error("Error in {0}: {1}", where, error.what());
  } catch (...) {
    core::Log::Error("Unknown error in {0}.", where);
  }
}

}  // namespace engine
