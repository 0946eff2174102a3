/*
 * Gives the pacing points their names for log lines.
 */
#include "services/InterstitialAdsNodeType.h"

namespace services {

std::string_view NameOf(InterstitialAdsNodeType type) {
  switch (type) {
    case InterstitialAdsNodeType::ShowRewardAds: return "ShowRewardAds";
    case InterstitialAdsNodeType::ShowInterstitialAds: return "ShowInterstitialAds";
    case InterstitialAdsNodeType::ExtraLevelRewardBack: return "ExtraLevelRewardBack";
    case InterstitialAdsNodeType::Ballon: return "Ballon";
    case InterstitialAdsNodeType::Bigreward: return "Bigreward";
    case InterstitialAdsNodeType::AfterLevelSettlement: return "AfterLevelSettlement";
  }
  // Reached only by a number outside the enumeration, such as a cast 9. Without a default case
  // above, compilers can warn when a new enumerator has no name.
  return "Unknown";
}

}  // namespace services
