/*
 * Pins the exact strings behind saved settings and asset files. The per-user keys are bound to the
 * user id at first use, while the asset paths depend only on their arguments.
 */
#include <gmock/gmock.h>

#include "app/Constant.h"
#include "data/AssetUtility.h"
#include "data/DataUserInfoManager.h"

namespace app {
namespace {

// The keys after the login are asked for here for the first time and still end in 0, so the first
// call fixes the id for all of them. The test therefore relies on no key having been used earlier
// in the process under another id.
TEST(Constant, PerUserKeysKeepTheUserIdOfTheirFirstUse) {
  data::UserInfos& player = data::DataUserInfoManager::Instance().User();
  EXPECT_EQ(Constant::PrivacyPolicy(), "PrivacyPolicy0");
  player.UserID = 4711;  // a login reply after the first use changes nothing
  EXPECT_EQ(Constant::InterstitialAdsProgress(), "InterstitialAdsProgress0");
  EXPECT_EQ(Constant::HeartRed(), "HeartRed0");
  EXPECT_EQ(Constant::WebViewTimer(), "WebViewTimer0");
  EXPECT_EQ(Constant::DeviceIDKey(), "DeviceIDGoldlink");
  // Drops the player with the changed id.
  data::DataUserInfoManager::Instance().Destroy();
}

TEST(AssetUtility, PathsBeginInTheGamesFolder) {
  using data::AssetUtility;
  EXPECT_EQ(AssetUtility::GetDictionaryAsset(framework::Language::PortugueseBrazil, "Default", false),
            "Assets/Game/Localization/PortugueseBrazil/Dictionaries/Default.xml");
  EXPECT_EQ(AssetUtility::GetDataTableAsset("UIForm", true), "Assets/Game/DataTables/UIForm.bytes");
  EXPECT_EQ(AssetUtility::GetUIFormAsset("MainForm"), "Assets/Game/UI/UIForms/MainForm.layout");
  EXPECT_EQ(AssetUtility::GetSoundAsset("progress", true), "Assets/Game/Sounds/progress.wav");
  EXPECT_EQ(AssetUtility::GetAnimationAsset("star"), "Assets/Game/Animations/star/star.layout");
  EXPECT_EQ(AssetUtility::GetHeadIconAsset(3), "Assets/Game/UI/UISprites/HeadIcon/head_3.png");
  EXPECT_EQ(AssetUtility::GetConfigAsset("DefaultConfig", false),
            "Assets/Game/Configs/Runtime/DefaultConfig.txt");
}

}  // namespace
}  // namespace app
