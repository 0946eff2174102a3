// What a program that runs the game wires in before it: the local backend, inside the process, for a run
// that names no backend. The game itself only ever sees the address.
#pragma once

#include <memory>

#include "app/ProgramOptions.h"

namespace backend {
class LocalBackend;
}

namespace launch {

/// Starts the local backend when `options` name no backend, and names its address in them; null when they
/// named one. The backend must outlive the program that is made from the options.
std::unique_ptr<backend::LocalBackend> StartLocalBackend(app::ProgramOptions& options);

}  // namespace launch
