/*
 * Reads sprites, fonts and sounds through the engine's asset cache and builds LoadAsset for these
 * three types.
 */
#include "framework/resource/PackagedAssets.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"

namespace framework {

template <>
std::shared_ptr<const engine::Sprite> LoadPackaged<engine::Sprite>(const std::string& assetName) {
  return engine::Engine::Current().GetAssets().LoadSprite(assetName);
}

template <>
std::shared_ptr<const engine::Font> LoadPackaged<engine::Font>(const std::string& assetName) {
  return engine::Engine::Current().GetAssets().LoadFont(assetName);
}

template <>
std::shared_ptr<const engine::Sound> LoadPackaged<engine::Sound>(const std::string& assetName) {
  return engine::Engine::Current().GetAssets().LoadSound(assetName);
}

template void ResourceComponent::LoadAsset<engine::Sprite>(engine::Lifetime&, std::string, int,
                                                           AssetLoaded<engine::Sprite>, AssetFailed);
template void ResourceComponent::LoadAsset<engine::Font>(engine::Lifetime&, std::string, int,
                                                         AssetLoaded<engine::Font>, AssetFailed);
template void ResourceComponent::LoadAsset<engine::Sound>(engine::Lifetime&, std::string, int,
                                                          AssetLoaded<engine::Sound>, AssetFailed);

}  // namespace framework
