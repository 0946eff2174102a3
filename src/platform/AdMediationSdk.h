// The ad-mediation SDK: rewarded and interstitial ad units by unit id, which load, show and report what
// happened to each ad. An implementation reports on the main thread, from the engine's frame, and never
// inside the call that asked for it.
#pragma once

#include <functional>
#include <string>

namespace platform {

/// What the SDK tells about one ad.
struct AdInfo {
  std::string adUnitId;
  std::string networkName;
  std::string placement;
  double revenue = 0;  ///< In US dollars.
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

class RewardedAdListener {
 public:
  virtual ~RewardedAdListener() = default;
  virtual void OnRewardedAdLoaded(const std::string& unitId, const AdInfo& info) = 0;
  virtual void OnRewardedAdLoadFailed(const std::string& unitId, const AdError& error) = 0;
  virtual void OnRewardedAdDisplayed(const std::string& unitId, const AdInfo& info) = 0;
  virtual void OnRewardedAdClicked(const std::string& unitId, const AdInfo& info) = 0;
  virtual void OnRewardedAdRevenuePaid(const std::string& unitId, const AdInfo& info) = 0;
  virtual void OnRewardedAdHidden(const std::string& unitId, const AdInfo& info) = 0;
  virtual void OnRewardedAdDisplayFailed(const std::string& unitId, const AdError& error,
                                         const AdInfo& info) = 0;
  virtual void OnRewardedAdReceivedReward(const std::string& unitId, const AdReward& reward,
                                          const AdInfo& info) = 0;
};

class InterstitialAdListener {
 public:
  virtual ~InterstitialAdListener() = default;
  virtual void OnInterstitialLoaded(const std::string& unitId, const AdInfo& info) = 0;
  virtual void OnInterstitialLoadFailed(const std::string& unitId, const AdError& error) = 0;
  virtual void OnInterstitialDisplayed(const std::string& unitId, const AdInfo& info) = 0;
  virtual void OnInterstitialClicked(const std::string& unitId, const AdInfo& info) = 0;
  virtual void OnInterstitialHidden(const std::string& unitId, const AdInfo& info) = 0;
  virtual void OnInterstitialDisplayFailed(const std::string& unitId, const AdError& error,
                                           const AdInfo& info) = 0;
  virtual void OnInterstitialRevenuePaid(const std::string& unitId, const AdInfo& info) = 0;
};

class AdMediationSdk {
 public:
  virtual ~AdMediationSdk() = default;

  /// Called once the SDK is initialised; an empty function removes it.
  virtual void SetInitializedCallback(std::function<void()> callback) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;

  /// Null removes the listener; the SDK does not own it.
  virtual void SetRewardedAdListener(RewardedAdListener* listener) = 0;
  virtual void SetInterstitialAdListener(InterstitialAdListener* listener) = 0;

  virtual void LoadRewardedAd(const std::string& unitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
  virtual void ShowRewardedAd(const std::string& unitId) = 0;

  virtual void LoadInterstitial(const std::string& unitId) = 0;
  virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
  virtual void ShowInterstitial(const std::string& unitId) = 0;
};

}  // namespace platform
