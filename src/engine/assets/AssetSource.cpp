/*
 * Resolves asset paths to files and reads them. Read() and Exists() both go through Locate(),
 * which takes the lock; neither may hold it while calling, since the mutex is not recursive.
 */
#include "engine/assets/AssetSource.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Compares whole path steps, so "a..b" passes while "a/../b" is refused, although it would end up
// inside.
bool StaysInside(const fs::path& path) {
  if (path.empty() || path.is_absolute()) return false;
  for (const fs::path& step : path) {
    if (step == "..") return false;
  }
  return true;
}

}  // namespace

std::string AssetSource::DefaultFolder() {
  // Programs live in build/<preset>/bin, and every preset shares build/assets.
  return (fs::read_symlink("/proc/self/exe").parent_path() / "../../assets").lexically_normal();
}

std::string AssetSource::Locate(std::string_view assetPath) const {
  if (!StaysInside(assetPath)) throw AssetError(fmt::format("'{0}' is not an asset path.", assetPath));
  const std::scoped_lock lock(m_Mutex);
  const auto replacement = m_Replacements.find(assetPath);
  // A replacement is returned as it was given, without the asset folder in front.
  if (replacement != m_Replacements.end()) return replacement->second;
  return fs::path(m_Folder) / assetPath;
}

bool AssetSource::Exists(std::string_view assetPath) const {
  std::error_code error;
  // The path test comes first, so that Locate() does not throw for a bad path; the error code
  // likewise turns a failed file query into false.
  return StaysInside(assetPath) && fs::is_regular_file(Locate(assetPath), error);
}

std::string AssetSource::Read(std::string_view assetPath) const {
  std::ifstream file(Locate(assetPath), std::ios::binary);
  // Opening alone proves too little, because a directory can be opened as a stream on Linux;
  // Exists() insists on a regular file.
  if (!file || !Exists(assetPath)) throw AssetError(fmt::format("{0}: there is no such asset.", assetPath));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void AssetSource::SetReplacements(Replacements replacements) {
  const std::scoped_lock lock(m_Mutex);
  m_Replacements = std::move(replacements);
}

}  // namespace engine
