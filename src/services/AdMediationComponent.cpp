/*
 * Connects the game's ad requests to the mediation SDK's listener events. OnCreate starts the SDK,
 * and once that reports itself ready the component registers as listener and loads its units. A
 * request parks its callback in a member, and a later event, or the lack of a loaded ad, takes it
 * out through Answer. Closed and failed ads trigger a new load, and failed loads are repeated
 * after a growing delay. The pending callbacks and the retry counters are the state that requests
 * and events share.
 */
#include "services/AdMediationComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/boot/BuiltinDataComponent.h"
#include "app/utility/Tools.h"
#include "core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweening.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "platform/Platform.h"
#include "services/InterstitialAdsManager.h"

namespace services {
namespace {

platform::AdMediationSdk& Sdk() {
  return platform::Platform::Ads();
}

}  // namespace

void AdMediationComponent::OverrideSettings(std::optional<Settings> settings) {
  s_Override = std::move(settings);
}

// An override replaces the configuration as a whole; nothing is merged. Without an override or a
// configuration the settings stay empty and only an error is logged.
AdMediationComponent::Settings AdMediationComponent::ConfiguredSettings() {
  if (s_Override) return *s_Override;
  Settings settings;
  if (const auto* builtin = framework::Framework::Find<app::boot::BuiltinDataComponent>()) {
    const app::boot::GameConfig& config = builtin->GetGameConfig();
    settings.appKey = config.AdMediationConfig.AppKey;
    settings.mainUnitId = config.AdMediationConfig.MainAdsUnitId;
    settings.subUnitId = config.AdMediationConfig.SubAdsUnitId;
    settings.interstitialUnitId = config.AdMediationConfig.InterstitialAdUnitId;
    settings.rewardAdsToken = config.AttributionConfig.rewardAds;
    settings.interstitialAdsToken = config.AttributionConfig.interstitialAds;
  } else {
    core::Log::Error("AdMediationComponent finds no configuration; its units have no ids.");
  }
  return settings;
}

// The wait doubles with each failure up to a ceiling: 3 failures give 8 seconds, and 6 or more
// give 64. Clamping also keeps a long series of failures from growing the wait without bound.
float AdMediationComponent::BackOffSeconds(int failures) {
  return std::exp2(static_cast<float>(std::clamp(failures, 0, kLongestBackOffExponent)));
}

void AdMediationComponent::OnCreate() {
  SceneSingleton::OnCreate();
  // Read first, because the key below and all later loads and shows take their ids from here.
  m_Settings = ConfiguredSettings();
  core::Log::Warning("AdMediationComponent initialises the ad SDK.");
  platform::SocialSdk& social = platform::Platform::Social();
  // The completion captures the social SDK and not this component, so it does not touch the
  // component if it arrives late.
  social.Initialize([&social] {
    if (!social.IsInitialized()) core::Log::Error("The social SDK failed to initialise.");
  });
  // Set before Initialize, so that an SDK that is ready at once still finds the callback.
  Sdk().SetInitializedCallback(Life().Bind([this] { OnSdkInitialized(); }));
  Sdk().SetSdkKey(m_Settings.appKey);
  Sdk().Initialize();
}

// Each listener is registered before its first load, so that no result of that load can be missed.
// m_Listening records the registration for OnDestroy.
void AdMediationComponent::OnSdkInitialized() {
  Sdk().SetRewardedAdListener(this);
  m_Listening = true;
  LoadRewardedAds();
  core::Log::Warning("Initialize Interstitial Ads");
  Sdk().SetInterstitialAdListener(this);
  LoadInterstitial();
}

void AdMediationComponent::OnDestroy() {
  core::Log::Warning("AdMediationComponent ends.");
  // The platform may already be gone when the scene is torn down. If it is there, it must drop its
  // raw pointers to this component, which would dangle otherwise.
  if (platform::Platform::IsInstalled()) {
    Sdk().SetInitializedCallback({});
    if (m_Listening) {
      Sdk().SetRewardedAdListener(nullptr);
      Sdk().SetInterstitialAdListener(nullptr);
    }
  }
  // Requests still pending at this point are dropped without an answer.
  m_MainRewardAdsCallback = nullptr;
  m_SubRewardAdsCallback = nullptr;
  m_InterstitialAdsCallback = nullptr;
}

// Asks for both units, whichever of them was shown or failed.
void AdMediationComponent::LoadRewardedAds() {
  Sdk().LoadRewardedAd(m_Settings.mainUnitId);
  Sdk().LoadRewardedAd(m_Settings.subUnitId);
}

void AdMediationComponent::LoadInterstitial() {
  Sdk().LoadInterstitial(m_Settings.interstitialUnitId);
}

// Hands out the member's address rather than a copy, so that Answer can clear it in place.
AdMediationComponent::Callback* AdMediationComponent::PendingOf(const std::string& unitId) {
  if (unitId == m_Settings.mainUnitId) return &m_MainRewardAdsCallback;
  if (unitId == m_Settings.subUnitId) return &m_SubRewardAdsCallback;
  return nullptr;
}

// Emptying the member is what limits a request to one answer. After a reward has answered true,
// the hidden event that follows finds nothing pending and its false goes nowhere.
void AdMediationComponent::Answer(Callback& pending, bool success,
                                  const std::optional<platform::AdInfo>& info) {
  // Cleared before the call, so that the callback may ask for the next ad.
  Callback callback = std::exchange(pending, nullptr);
  if (callback) callback(success, info);
}

void AdMediationComponent::WarnMissing(Unit unit) {
  core::Log::Warning(unit == Unit::Main ? "MainRewardAdsCallback is null, this may be a bug, please check."
                                        : "SubRewardAdsCallback is null, this may be a bug, please check.");
}

// The token selects the attribution event; the amount is the revenue the SDK reported for this ad,
// booked in kCurrency.
void AdMediationComponent::TrackRevenue(const std::string& token, const platform::AdInfo& info) const {
  platform::AttributionEvent event(token);
  event.SetRevenue(info.revenue, kCurrency);
  platform::Platform::Attribution().TrackEvent(event);
}

void AdMediationComponent::ShowMainRewardAD(Callback callback) {
  ShowRewardAD(Unit::Main, std::move(callback));
}

void AdMediationComponent::ShowSubRewardAD(Callback callback) {
  ShowRewardAD(Unit::Sub, std::move(callback));
}

bool AdMediationComponent::MainRewardADReady() const {
  return Sdk().IsRewardedAdReady(m_Settings.mainUnitId);
}

bool AdMediationComponent::SubRewardADReady() const {
  return Sdk().IsRewardedAdReady(m_Settings.subUnitId);
}

void AdMediationComponent::ShowRewardAD(Unit unit, Callback callback) {
  const std::string& unitId = unit == Unit::Main ? m_Settings.mainUnitId : m_Settings.subUnitId;
  Callback& pending = unit == Unit::Main ? m_MainRewardAdsCallback : m_SubRewardAdsCallback;
  // Stored before the ad is shown, so that an event raised from within the show call already finds
  // it. A callback still waiting here is replaced and never called.
  pending = std::move(callback);
  if (Sdk().IsRewardedAdReady(unitId)) {
    Sdk().ShowRewardedAd(unitId);
  } else {
    const auto* localization = framework::Framework::Find<framework::LocalizationComponent>();
    // Without a localization component the key itself serves as the text.
    const std::string tips = localization ? localization->GetString("Common_NoAd") : "Common_NoAd";
    s_Tips ? s_Tips(tips) : app::Tools::ShowTipsPopupForm(tips);
    Answer(pending, false, std::nullopt);
  }
  if (!pending) WarnMissing(unit);
}

// Works like a rewarded request but stays silent when nothing is loaded: the caller just gets
// false and no toast appears.
void AdMediationComponent::ShowInterstitialAds(Callback callback) {
  m_InterstitialAdsCallback = std::move(callback);
  if (Sdk().IsInterstitialReady(m_Settings.interstitialUnitId)) {
    Sdk().ShowInterstitial(m_Settings.interstitialUnitId);
  } else {
    Answer(m_InterstitialAdsCallback, false, std::nullopt);
  }
}

void AdMediationComponent::OnRewardedAdLoaded(const std::string& /*unitId*/,
                                              const platform::AdInfo& /*info*/) {
  core::Log::Warning("OnRewardAdLoadEvent");
  // The rewarded units share one counter, so a load of either unit starts the back-off over.
  m_RewardAdsRetryTimes = 0;
}

void AdMediationComponent::OnRewardedAdLoadFailed(const std::string& /*unitId*/,
                                                  const platform::AdError& error) {
  core::Log::Warning("OnRewardedAdLoadFailedEvent");
  core::Log::Debug("The rewarded ad did not load: {0} {1}", error.code, error.message);
  // Counted before the delay is worked out, so the first failure waits 2 seconds and the second 4.
  // The call runs on real time, so that it does not depend on the game's clock, and it is tied to
  // this component's Life.
  ++m_RewardAdsRetryTimes;
  engine::DelayedCall(Life(), BackOffSeconds(m_RewardAdsRetryTimes), [this] {
    LoadRewardedAds();
  }).SetRealTime();
}

// The next load is requested before the caller is answered. The answer carries the ad's
// information, unlike the one given when no ad was loaded.
void AdMediationComponent::OnRewardedAdDisplayFailed(const std::string& unitId,
                                                     const platform::AdError& /*error*/,
                                                     const platform::AdInfo& info) {
  core::Log::Warning("OnRewardedAdFailedToDisplayEvent");
  LoadRewardedAds();
  if (Callback* pending = PendingOf(unitId)) Answer(*pending, false, info);
}

void AdMediationComponent::OnRewardedAdHidden(const std::string& unitId, const platform::AdInfo& info) {
  core::Log::Warning("OnRewardedAdHiddenEvent");
  LoadRewardedAds();
  // After a granted reward the callback is gone already.
  if (Callback* pending = PendingOf(unitId)) Answer(*pending, false, info);
}

// Revenue and pacing are booked for every granted reward, even if the unit id is unknown or no
// callback waits. Only the answer depends on the pending callback, and it is given here rather
// than when the ad closes.
void AdMediationComponent::OnRewardedAdReceivedReward(const std::string& unitId,
                                                      const platform::AdReward& /*reward*/,
                                                      const platform::AdInfo& info) {
  core::Log::Warning("OnRewardedAdReceivedRewardEvent");
  TrackRevenue(m_Settings.rewardAdsToken, info);
  InterstitialAdsManager::Instance().ReduceProgress(InterstitialAdsNodeType::ShowRewardAds);
  Callback* pending = PendingOf(unitId);
  if (!pending) return;
  if (*pending) {
    Answer(*pending, true, info);
  } else {
    WarnMissing(pending == &m_MainRewardAdsCallback ? Unit::Main : Unit::Sub);
  }
}

void AdMediationComponent::OnInterstitialLoaded(const std::string& /*unitId*/,
                                                const platform::AdInfo& /*info*/) {
  m_InterstitialAdsRetryTimes = 0;
}

void AdMediationComponent::OnInterstitialLoadFailed(const std::string& /*unitId*/,
                                                    const platform::AdError& error) {
  core::Log::Error("Load InterstitialAds Fail {0}", error.message);
  // Interstitials keep a counter of their own, so rewarded failures do not lengthen this wait.
  ++m_InterstitialAdsRetryTimes;
  engine::DelayedCall(Life(), BackOffSeconds(m_InterstitialAdsRetryTimes), [this] {
    LoadInterstitial();
  }).SetRealTime();
}

// Payment is what counts as success for an interstitial. It clears the callback, so the hidden
// event that comes afterwards has nobody left to answer with false.
void AdMediationComponent::OnInterstitialRevenuePaid(const std::string& /*unitId*/,
                                                     const platform::AdInfo& info) {
  TrackRevenue(m_Settings.interstitialAdsToken, info);
  Answer(m_InterstitialAdsCallback, true, info);
  LoadInterstitial();
}

// A failed display ends the request with false, and a replacement is requested first.
void AdMediationComponent::OnInterstitialDisplayFailed(const std::string& /*unitId*/,
                                                       const platform::AdError& /*error*/,
                                                       const platform::AdInfo& info) {
  LoadInterstitial();
  Answer(m_InterstitialAdsCallback, false, info);
}

void AdMediationComponent::OnInterstitialHidden(const std::string& /*unitId*/, const platform::AdInfo& info) {
  LoadInterstitial();
  // An interstitial closed before its revenue was paid still answers, or its caller would wait for good.
  Answer(m_InterstitialAdsCallback, false, info);
}

}  // namespace services
