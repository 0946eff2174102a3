// The names the game is built around: request names, asset and pool names, attribution tokens, asset
// priorities, layers, entity groups, and the keys of the values it keeps between runs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

class Constant {
 public:
  // Request names. Four of them key the completion flags of the loading step after the login.
  static constexpr std::string_view LoginRequest = "LoginRequest";
  static constexpr std::string_view WebRequestConfig = "WebRequestConfig";
  static constexpr std::string_view GuideRequest = "GuideRequest";
  static constexpr std::string_view ReportRequest = "ReportRequest";
  static constexpr std::string_view TurntableRequest = "TurntableRequest";
  static constexpr std::string_view WithDrawRequest = "WithDrawRequest";
  static constexpr std::string_view InviteConfigRequest = "InviteConfigRequest";
  static constexpr std::string_view CreateWithdrawOrderRequest = "CreateWithdrawOrderRequest";
  static constexpr std::string_view QueryWithDrawRequest = "QueryWithDrawRequest";
  static constexpr std::string_view TurntableRewardRequest = "TurntableRewardRequest";
  static constexpr std::string_view BalloonRequest = "BalloonRequest";
  static constexpr std::string_view GuideReportProgressRequest = "GuideReportProgressRequest";
  static constexpr std::string_view RefershDailyRequest = "RefershDailyRequest";
  static constexpr std::string_view UpdateUserNameRequest = "UpdateUserNameRequest";
  static constexpr std::string_view BigRewardRequest = "BigRewardRequest";
  static constexpr std::string_view BigRewardConfigRequest = "BigRewardConfigRequest";
  static constexpr std::string_view TaskConfigRequest = "TaskConfigRequest";
  static constexpr std::string_view TaskSuccessRequest = "TaskSuccessRequest";
  static constexpr std::string_view TaskBoxRewardRequest = "TaskBoxRewardRequest";
  static constexpr std::string_view GameBaseConfigRequest = "GameBaseConfigRequest";
  static constexpr std::string_view GameSuccessRequest = "GameSuccessRequest";
  static constexpr std::string_view GamePropRequest = "GamePropRequest";
  static constexpr std::string_view PhotoUpLoadRequest = "PhotoUpLoadRequest";
  static constexpr std::string_view WebViewConfigRequest = "WebViewConfigRequest";

  /// The object pool of the balloons.
  static constexpr std::string_view Balloon = "Balloon";
  /// The UI item of a prize on the wheel.
  static constexpr std::string_view TurntableRewardItem = "TurntableRewardItem";
  static constexpr std::string_view WithdrawExchangeText = "{0} ≈ <size=35>{1}{2} {3}</size>";
  /// The guide table's asset name.
  static constexpr std::string_view GuideConfigName = "guide_dtguide";
  /// The language table's name.
  static constexpr std::string_view SelectLanguageConfigName = "Language";

  // Attribution event tokens. The ad events take theirs from the configuration.
  static constexpr std::string_view AttributionGuideOverToken = "k2vd8r";
  static constexpr std::string_view AttributionRegisterToken = "t5wpn3";
  static constexpr std::string_view AttributionLanguageToken = "q9ebj6";
  static constexpr std::string_view AttributionRewardAdsToken = "m4xh7c";
  static constexpr std::string_view AttributionInterstitialAdsToken = "w8ru2f";
  // Places for a crash-report service, which the game does not use.
  static constexpr std::string_view CrashReportAppId = "";
  static constexpr std::string_view CrashReportAppKey = "";

  /// The app's name, which the device id's key carries.
  static constexpr std::string_view ProductName = "Goldlink";

  // Keys formed once a process, all at the first call of any of them. The per-user ones end in the player's
  // user id as it is at that moment; that is before any login reply, so in practice they end in 0.

  /// In the engine's preference store.
  static const std::string& DeviceIDKey();
  static const std::string& PrivacyPolicy();
  static const std::string& InterstitialAdsProgress();
  static const std::string& HeartRed();
  static const std::string& WebViewTimer();

  /// The loader's priority of each kind of asset, higher first.
  struct AssetPriority {
    static constexpr int ConfigAsset = 100;
    static constexpr int DataTableAsset = 100;
    static constexpr int DictionaryAsset = 100;
    static constexpr int FontAsset = 50;
    static constexpr int MusicAsset = 20;
    static constexpr int SceneAsset = 0;
    static constexpr int SoundAsset = 30;
    static constexpr int UIFormAsset = 50;
    static constexpr int UISoundAsset = 30;
    static constexpr int EffectAsset = 80;
  };

  struct Layer {
    static constexpr std::string_view DefaultLayerName = "Default";
    static constexpr std::string_view UILayerName = "UI";
    static constexpr std::string_view TargetableObjectLayerName = "Targetable Object";

    /// The engine's numbers of those layers, looked up once.
    static int DefaultLayerId();
    static int UILayerId();
    static int TargetableObjectLayerId();
  };

  enum class EntityGroup {
    Default = 0,
    Player = 1,
    Effect = 2,
    Item = 3,
    Level = 4,
    Bullet = 5,
    Unrecycle = 6
  };
};

}  // namespace app
