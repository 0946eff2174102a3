// The pacing points of interstitial ads: each has an increment that the login reply configures.
#pragma once

#include <string_view>

namespace services {

enum class InterstitialAdsNodeType {
  ShowRewardAds = 0,
  ShowInterstitialAds = 1,
  ExtraLevelRewardBack = 2,
  Ballon = 3,
  Bigreward = 4,
  AfterLevelSettlement = 5,
};

std::string_view NameOf(InterstitialAdsNodeType type);

}  // namespace services
