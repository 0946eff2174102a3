// Gives the game its ads: it sets up the ad-mediation SDK (and the social SDK), keeps a main and a sub
// rewarded unit and an interstitial unit loaded, shows them on request and answers each request once with
// a success flag and the ad's information. A granted reward and a paid interstitial also send an
// attribution event with the revenue. Every answer comes on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/SceneSingleton.h"
#include "platform/AdMediationSdk.h"

namespace services {

class AdMediationComponent final : public app::SceneSingleton<AdMediationComponent>,
                                   public platform::RewardedAdListener,
                                   public platform::InterstitialAdListener {
 public:
  /// Success, and the ad's information when there was an ad.
  using Callback = std::function<void(bool success, const std::optional<platform::AdInfo>& info)>;

  /// The SDK's key, the three units and the attribution tokens of the two kinds of ads.
  struct Settings {
    std::string appKey;
    std::string mainUnitId;
    std::string subUnitId;
    std::string interstitialUnitId;
    std::string rewardAdsToken;
    std::string interstitialAdsToken;
  };

  static constexpr int kLongestBackOffExponent = 6;
  static constexpr const char* kCurrency = "USD";

  /// Where the "no ad" text goes in place of the game's toast, for a scene without forms; empty restores it.
  static void SetTipsHandler(std::function<void(const std::string& text)> handler) {
    s_Tips = std::move(handler);
  }

  /// Replaces what the configuration gives, for the components made from now on; none goes back to it.
  static void OverrideSettings(std::optional<Settings> settings);

  /// (true, info) when the reward is granted; (false, info) when the ad closes without it or fails to show;
  /// (false, none) at once, with a toast, when no ad is loaded. A new request replaces the pending one.
  void ShowMainRewardAD(Callback callback);
  void ShowSubRewardAD(Callback callback);
  bool MainRewardADReady() const;
  bool SubRewardADReady() const;

  /// (true, info) when its revenue is paid; (false, info) when it fails to show or closes unpaid; (false,
  /// none) at once when none is loaded. The pacing manager is its only caller.
  void ShowInterstitialAds(Callback callback);

  /// The seconds until the units load again after that many failures in a row: 2, 4, ... 64.
  static float BackOffSeconds(int failures);

  int RewardAdsRetryTimes() const { return m_RewardAdsRetryTimes; }
  int InterstitialAdsRetryTimes() const { return m_InterstitialAdsRetryTimes; }

  void OnRewardedAdLoaded(const std::string& unitId, const platform::AdInfo& info) override;
  void OnRewardedAdLoadFailed(const std::string& unitId, const platform::AdError& error) override;
  void OnRewardedAdDisplayed(const std::string&, const platform::AdInfo&) override {}
  void OnRewardedAdClicked(const std::string&, const platform::AdInfo&) override {}
  void OnRewardedAdRevenuePaid(const std::string&, const platform::AdInfo&) override {}
  void OnRewardedAdHidden(const std::string& unitId, const platform::AdInfo& info) override;
  void OnRewardedAdDisplayFailed(const std::string& unitId, const platform::AdError& error,
                                 const platform::AdInfo& info) override;
  void OnRewardedAdReceivedReward(const std::string& unitId, const platform::AdReward& reward,
                                  const platform::AdInfo& info) override;

  void OnInterstitialLoaded(const std::string& unitId, const platform::AdInfo& info) override;
  void OnInterstitialLoadFailed(const std::string& unitId, const platform::AdError& error) override;
  void OnInterstitialDisplayed(const std::string&, const platform::AdInfo&) override {}
  void OnInterstitialClicked(const std::string&, const platform::AdInfo&) override {}
  void OnInterstitialHidden(const std::string& unitId, const platform::AdInfo& info) override;
  void OnInterstitialDisplayFailed(const std::string& unitId, const platform::AdError& error,
                                   const platform::AdInfo& info) override;
  void OnInterstitialRevenuePaid(const std::string& unitId, const platform::AdInfo& info) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  enum class Unit { Main, Sub };

  static Settings ConfiguredSettings();
  void OnSdkInitialized();
  void LoadRewardedAds();
  void LoadInterstitial();
  void ShowRewardAD(Unit unit, Callback callback);
  /// The pending callback of the unit with that id, or null for an id that is neither.
  Callback* PendingOf(const std::string& unitId);
  static void Answer(Callback& pending, bool success, const std::optional<platform::AdInfo>& info);
  static void WarnMissing(Unit unit);
  void TrackRevenue(const std::string& token, const platform::AdInfo& info) const;

  Settings m_Settings;
  Callback m_MainRewardAdsCallback;
  Callback m_SubRewardAdsCallback;
  Callback m_InterstitialAdsCallback;
  int m_RewardAdsRetryTimes = 0;
  int m_InterstitialAdsRetryTimes = 0;
  bool m_Listening = false;

  inline static std::optional<Settings> s_Override;
  inline static std::function<void(const std::string&)> s_Tips;
};

}  // namespace services
