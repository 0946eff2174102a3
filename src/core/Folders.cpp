#include "core/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace core {

namespace fs = std::filesystem;

std::string ExecutableFolder() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "goldlink";
  const char* home = std::getenv("HOME");
  return (home && *home ? fs::path(home) : fs::current_path()) / ".local/share/goldlink";
}

}  // namespace core
