// The configuration that ships with the app: the backend's address, the signing fallback and the settings of
// the advertising and attribution services. The program can lay a JSON object over it.
#pragma once

#include <string>

#include "core/Describe.h"

namespace app::boot {

struct HttpUrl {
  std::string LocalHttpUrl;
  std::string DebugHttpUrl;
  /// The backend's base address.
  std::string ReleaseHttpUrl;
  std::string CheckVersionUrl;
  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(HttpUrl, (), (LocalHttpUrl, DebugHttpUrl, ReleaseHttpUrl, CheckVersionUrl))

struct HttpSignature {
  std::string LocalHttpSignature;
  std::string DebugHttpSignature;
  /// Signs requests until the push channel has delivered the secret.
  std::string ReleaseHttpSignature;
  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(HttpSignature, (), (LocalHttpSignature, DebugHttpSignature, ReleaseHttpSignature))

struct AttributionConfig {
  std::string appToken;
  std::string rewardAds;
  std::string interstitialAds;
  std::string guideOver;
  std::string registerComplete;
  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(AttributionConfig, (),
                      (appToken, rewardAds, interstitialAds, guideOver, registerComplete))

struct AdMediationConfig {
  std::string AppKey;
  std::string MainAdsUnitId;
  std::string SubAdsUnitId;
  std::string InterstitialAdUnitId;
  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(AdMediationConfig, (), (AppKey, MainAdsUnitId, SubAdsUnitId, InterstitialAdUnitId))

struct ForceUpdateUrl {
  std::string WindowsAppUrl;
  std::string MacOSAppUrl;
  std::string IOSAppUrl;
  std::string AndroidAppUrl;
  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(ForceUpdateUrl, (), (WindowsAppUrl, MacOSAppUrl, IOSAppUrl, AndroidAppUrl))

struct GameConfig {
  std::string GameVersion = "1.0";
  int InternalGameVersion = 0;
  app::boot::HttpUrl HttpUrl;
  app::boot::HttpSignature HttpSignature;
  app::boot::AttributionConfig AttributionConfig;
  app::boot::AdMediationConfig AdMediationConfig;
  app::boot::ForceUpdateUrl ForceUpdateUrl;
  std::string END_OF_JSON;
  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(GameConfig, (),
                      (GameVersion, InternalGameVersion, HttpUrl, HttpSignature, AttributionConfig,
                       AdMediationConfig, ForceUpdateUrl, END_OF_JSON))

}  // namespace app::boot
