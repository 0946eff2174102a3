// How the resource component reads an asset of the shipped files, or of the packs in use. Each kind of asset
// is instantiated in the file of the engine part that it needs.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/Log.h"
#include "framework/resource/ResourceComponent.h"

namespace framework {

/// Throws when the asset is missing or broken.
template <class T>
std::shared_ptr<const T> LoadPackaged(const std::string& assetName);

template <>
std::shared_ptr<const std::string> LoadPackaged<std::string>(const std::string& assetName);
template <>
std::shared_ptr<const engine::ObjectTemplate> LoadPackaged<engine::ObjectTemplate>(
    const std::string& assetName);
template <>
std::shared_ptr<const engine::Sprite> LoadPackaged<engine::Sprite>(const std::string& assetName);
template <>
std::shared_ptr<const engine::Font> LoadPackaged<engine::Font>(const std::string& assetName);
template <>
std::shared_ptr<const engine::Sound> LoadPackaged<engine::Sound>(const std::string& assetName);

template <class T>
void ResourceComponent::LoadAsset(engine::Lifetime& owner, std::string assetName, int priority,
                                  AssetLoaded<T> onSuccess, AssetFailed onFailure) {
  if constexpr (std::is_same_v<T, engine::ObjectTemplate>) PrepareAhead(assetName);
  Enqueue(
      owner, priority,
      [assetName = std::move(assetName), onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        std::shared_ptr<const T> asset;
        std::string errorMessage;
        try {
          asset = LoadPackaged<T>(assetName);
        } catch (const std::exception& error) {
          errorMessage = error.what();
        }
        if (asset) {
          if (onSuccess) onSuccess(std::move(asset));
        } else if (onFailure) {
          onFailure(errorMessage);
        } else {
          core::Log::Error("Load asset '{0}' failure: {1}", assetName, errorMessage);
        }
      });
}

}  // namespace framework
