#include "data/AssetUtility.h"

#include <fmt/core.h>

#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"

namespace data {
namespace {

// The file endings that the bake gives to object templates, scenes and fonts.
constexpr std::string_view kTemplate = ".layout";
constexpr std::string_view kScene = ".scene";
constexpr std::string_view kFont = ".font";

}  // namespace

std::string AssetUtility::GetConfigAsset(std::string_view assetName, bool fromBytes) {
  return fmt::format("Assets/Game/Configs/Runtime/{0}.{1}", assetName, fromBytes ? "bytes" : "txt");
}

std::string AssetUtility::GetDataTableAsset(std::string_view assetName, bool fromBytes) {
  return fmt::format("Assets/Game/DataTables/{0}.{1}", assetName, fromBytes ? "bytes" : "json");
}

std::string AssetUtility::GetDictionaryAsset(std::string_view assetName, bool fromBytes) {
  return GetDictionaryAsset(framework::Framework::Get<framework::LocalizationComponent>().GetLanguage(),
                            assetName, fromBytes);
}

std::string AssetUtility::GetDictionaryAsset(framework::Language language, std::string_view assetName,
                                             bool fromBytes) {
  return fmt::format("Assets/Game/Localization/{0}/Dictionaries/{1}.{2}", framework::LanguageName(language),
                     assetName, fromBytes ? "bytes" : "xml");
}

std::string AssetUtility::GetFontAsset(std::string_view assetName) {
  return fmt::format("Assets/Game/Fonts/Fonts&Materials/{0}{1}", assetName, kFont);
}

std::string AssetUtility::GetSceneAsset(std::string_view assetName) {
  return fmt::format("Assets/Game/Scenes/{0}{1}", assetName, kScene);
}

std::string AssetUtility::GetMusicAsset(std::string_view assetName) {
  return fmt::format("Assets/Game/Music/{0}.mp3", assetName);
}

std::string AssetUtility::GetSoundAsset(std::string_view assetName, bool wav) {
  return fmt::format("Assets/Game/Sounds/{0}.{1}", assetName, wav ? "wav" : "mp3");
}

std::string AssetUtility::GetEntityAsset(std::string_view assetName) {
  return fmt::format("Assets/Game/Prefabs/Entities/{0}{1}", assetName, kTemplate);
}

std::string AssetUtility::GetUIFormAsset(std::string_view assetName) {
  return fmt::format("Assets/Game/UI/UIForms/{0}{1}", assetName, kTemplate);
}

std::string AssetUtility::GetUISoundAsset(std::string_view assetName) {
  return fmt::format("Assets/Game/UI/UISounds/{0}.mp3", assetName);
}

std::string AssetUtility::GetNetworkConfigAsset(std::string_view assetName, bool fromBytes) {
  return fmt::format("{0}{1}.{2}", GetNetworkConfigPath(), assetName, fromBytes ? "bytes" : "json");
}

std::string AssetUtility::GetNetworkConfigPath() {
  return "Assets/Game/DataTables/Network/";
}

std::string AssetUtility::GetAnimationAsset(std::string_view assetName) {
  return fmt::format("Assets/Game/Animations/{0}/{0}{1}", assetName, kTemplate);
}

std::string AssetUtility::GetUIItemAsset(std::string_view assetName) {
  return fmt::format("Assets/Game/UI/UIItems/{0}{1}", assetName, kTemplate);
}

std::string AssetUtility::GetItemTextureAsset(std::string_view assetName) {
  return fmt::format("Assets/Game/UI/UISprites/Item/{0}.png", assetName);
}

std::string AssetUtility::GetTaskRewardIconAsset(std::string_view assetName) {
  return fmt::format("Assets/Game/UI/UISprites/Task/{0}.png", assetName);
}

std::string AssetUtility::GetTextureAsset(std::string_view folder, std::string_view assetName) {
  return fmt::format("Assets/Game/UI/UISprites/{0}/{1}.png", folder, assetName);
}

std::string AssetUtility::GetGameAsset(std::string_view assetName) {
  return fmt::format("Assets/Game/UI/UIItems/GameItem/{0}{1}", assetName, kTemplate);
}

std::string AssetUtility::GetHeadIconAsset(int index) {
  return fmt::format("Assets/Game/UI/UISprites/HeadIcon/head_{0}.png", index);
}

std::string AssetUtility::GetPrefabsAsset(std::string_view assetName) {
  return fmt::format("Assets/Game/Prefabs/{0}{1}", assetName, kTemplate);
}

}  // namespace data
