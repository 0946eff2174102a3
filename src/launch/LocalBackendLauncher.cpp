#include "launch/LocalBackendLauncher.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "backend/LocalBackend.h"
#include "core/Log.h"
#include "engine/assets/AssetSource.h"

namespace launch {
namespace {

/// The packs that the build makes beside the baked assets, for the local backend to serve; empty when there
/// are none.
std::string ResourceFolder() {
  const std::filesystem::path folder =
      std::filesystem::path(engine::AssetSource::DefaultFolder()).parent_path() / "resources";
  std::error_code error;
  return std::filesystem::is_directory(folder, error) ? folder.string() : std::string();
}

}  // namespace

std::unique_ptr<backend::LocalBackend> StartLocalBackend(app::ProgramOptions& options) {
  if (!options.backendUrl.empty()) return nullptr;
  // It keeps its players beside the game's own files, so that a second start finds them.
  const std::string dataDir = options.dataDir.empty() ? "" : options.dataDir + "/backend";
  auto local = std::make_unique<backend::LocalBackend>(
      backend::Options{.dataDir = dataDir, .resourceFolder = ResourceFolder()});
  options.backendUrl = local->Address();
  core::Log::Info("The local backend listens at {0}.", options.backendUrl);
  return local;
}

}  // namespace launch
