/*
 * Binds the key-value store to one file in the engine's data folder, which is created before the
 * store is built.
 */
#include "framework/setting/SettingComponent.h"

#include <filesystem>

#include "engine/Engine.h"

namespace framework {
namespace {

constexpr const char* kFileName = "settings.json";

std::string SettingsPath() {
  const std::filesystem::path folder = engine::Engine::Current().Options().dataFolder;
  // With an empty folder the path is the bare file name.
  if (!folder.empty()) std::filesystem::create_directories(folder);
  return folder / kFileName;
}

}  // namespace

SettingComponent::SettingComponent()
    : core::KeyValueStore(SettingsPath(), engine::Engine::Current().GetFileWriter()) {}

}  // namespace framework
