// Paces interstitial ads: a counter from 0 to 100, kept in the settings, that the game's pacing points
// raise or lower by the increments of the login reply; a check shows an interstitial once it is full.
#pragma once

#include <functional>
#include <string_view>

#include "app/SceneSingleton.h"
#include "services/InterstitialAdsNodeType.h"
#include "services/InterstitialAdsPacing.h"

namespace services {

class InterstitialAdsManager final : public app::SceneSingleton<InterstitialAdsManager> {
 public:
  using Callback = std::function<void()>;

  /// Fills the pacing table from the login reply's "interstitial_ad" text, such as "2:30;3:10;0:-20".
  void ParseNodeConfig(std::string_view text);

  void AddProgress(InterstitialAdsNodeType type);
  void ReduceProgress(InterstitialAdsNodeType type);
  void ClearProgress(InterstitialAdsNodeType type);

  /// At 100 shows an interstitial and calls back once it is over; below, calls back at once. A failed
  /// show calls back at once too and leaves the counter full, so that the next check tries again. The
  /// callback may be empty.
  void CheckAndShowInterstitialAds(Callback callback);

  int CurrentProgress() const { return m_CurrentProgress; }
  const InterstitialAdsPacing::Table& Table() const { return m_Table; }

 protected:
  void OnCreate() override;

 private:
  /// Applies the node's increment (0 for a node the table lacks) and stores the counter at once.
  int Apply(InterstitialAdsNodeType type);

  InterstitialAdsPacing::Table m_Table;
  int m_CurrentProgress = 0;
};

}  // namespace services
