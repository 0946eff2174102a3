// Where the running program is, and where it keeps the player's data.
#pragma once

#include <string>

namespace core {

std::string ExecutableFolder();

/// "goldlink" under $XDG_DATA_HOME, or else under ~/.local/share. It may not exist yet.
std::string DefaultDataFolder();

}  // namespace core
