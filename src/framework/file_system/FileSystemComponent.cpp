/*
 * Resolves relative names against the engine's data folder and reads, writes, removes or lists
 * what is there. Read, Write and Remove go through FullPath, so a refused path throws before the
 * disk is touched.
 */
#include "framework/file_system/FileSystemComponent.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fmt/core.h>

#include "core/File.h"
#include "engine/Engine.h"

namespace framework {

namespace fs = std::filesystem;

std::string FileSystemComponent::FullPath(std::string_view path) const {
  if (!core::IsSafeRelativePath(path)) {
    throw std::invalid_argument(fmt::format("'{0}' is not a path inside the data folder.", path));
  }
  return fs::path(engine::Engine::Current().Options().dataFolder) / path;
}

std::optional<std::string> FileSystemComponent::Read(std::string_view path) const {
  const std::string full = FullPath(path);
  if (!core::FileExists(full)) return std::nullopt;
  return core::ReadFile(full);
}

void FileSystemComponent::Write(std::string_view path, std::string_view bytes) const {
  core::WriteFileAtomically(FullPath(path), bytes, core::FileAccess::OwnerOnly);
}

// A path that does not exist is no error: remove_all just removes nothing.
void FileSystemComponent::Remove(std::string_view path) const {
  fs::remove_all(FullPath(path));
}

std::vector<std::string> FileSystemComponent::List(std::string_view folder) const {
  std::vector<std::string> names;
  // The empty name means the data folder itself and is resolved without FullPath.
  const fs::path full =
      folder.empty() ? fs::path(engine::Engine::Current().Options().dataFolder) : fs::path(FullPath(folder));
  // With the error code, a missing folder gives false instead of an exception. A plain file also
  // yields the empty list.
  std::error_code error;
  if (!fs::is_directory(full, error)) return names;
  for (const auto& entry : fs::directory_iterator(full)) names.push_back(entry.path().filename());
  // The directory iterator promises no order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace framework
