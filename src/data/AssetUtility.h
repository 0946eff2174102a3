// Turns the short name of an asset into its path. Every path begins with "Assets/Game/"; `fromBytes` picks
// the bytes form of a table, a configuration or a dictionary.
#pragma once

#include <string>
#include <string_view>

#include "framework/localization/Language.h"

namespace data {

class AssetUtility {
 public:
  static std::string GetConfigAsset(std::string_view assetName, bool fromBytes);
  static std::string GetDataTableAsset(std::string_view assetName, bool fromBytes);
  /// In the folder of the framework's current language.
  static std::string GetDictionaryAsset(std::string_view assetName, bool fromBytes);
  static std::string GetDictionaryAsset(framework::Language language, std::string_view assetName,
                                        bool fromBytes);
  static std::string GetFontAsset(std::string_view assetName);
  static std::string GetSceneAsset(std::string_view assetName);
  static std::string GetMusicAsset(std::string_view assetName);
  /// A "wav" or an "mp3" file.
  static std::string GetSoundAsset(std::string_view assetName, bool wav);
  static std::string GetEntityAsset(std::string_view assetName);
  static std::string GetUIFormAsset(std::string_view assetName);
  static std::string GetUISoundAsset(std::string_view assetName);
  static std::string GetNetworkConfigAsset(std::string_view assetName, bool fromBytes);
  static std::string GetNetworkConfigPath();
  static std::string GetAnimationAsset(std::string_view assetName);
  static std::string GetUIItemAsset(std::string_view assetName);
  static std::string GetItemTextureAsset(std::string_view assetName);
  static std::string GetTaskRewardIconAsset(std::string_view assetName);
  static std::string GetTextureAsset(std::string_view folder, std::string_view assetName);
  static std::string GetGameAsset(std::string_view assetName);
  static std::string GetHeadIconAsset(int index);
  static std::string GetPrefabsAsset(std::string_view assetName);
};

}  // namespace data
