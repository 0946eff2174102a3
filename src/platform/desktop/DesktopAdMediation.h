// The ad-mediation SDK as a desktop plays it: units load after a moment, and a shown ad is a sample card
// (SampleAdCard) that the player, or the outcome a test or the driver set, ends. Every report comes on the
// main thread, in a later frame than the call that caused it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/task/Lifetime.h"
#include "platform/AdMediationSdk.h"
#include "platform/desktop/AdOutcome.h"
#include "platform/desktop/SampleAdCard.h"

namespace platform::desktop {

class DesktopAdMediation final : public AdMediationSdk {
 public:
  static constexpr float kLoadSeconds = 1;
  static constexpr const char* kNetwork = "Sample network";
  static constexpr double kRewardedRevenue = 0.0125;
  static constexpr double kInterstitialRevenue = 0.0042;

  DesktopAdMediation();
  ~DesktopAdMediation() override;

  /// How the next ads end, until it is set again. None also drops the units that are loaded now.
  void SetOutcome(AdOutcome outcome);
  AdOutcome Outcome() const { return m_Outcome; }
  /// Played when a button of the card is pressed.
  void SetButtonSound(std::function<void()> sound) { m_ButtonSound = std::move(sound); }
  /// The card on the screen, or null.
  SampleAdCard* Card() const { return m_Card.Get(); }

  void SetInitializedCallback(std::function<void()> callback) override;
  void SetSdkKey(const std::string& key) override { m_Key = key; }
  void Initialize() override;
  bool IsInitialized() const override { return m_Initialized; }

  void SetRewardedAdListener(RewardedAdListener* listener) override { m_Rewarded = listener; }
  void SetInterstitialAdListener(InterstitialAdListener* listener) override { m_Interstitial = listener; }

  void LoadRewardedAd(const std::string& unitId) override;
  bool IsRewardedAdReady(const std::string& unitId) const override;
  void ShowRewardedAd(const std::string& unitId) override;

  void LoadInterstitial(const std::string& unitId) override;
  bool IsInterstitialReady(const std::string& unitId) const override;
  void ShowInterstitial(const std::string& unitId) override;

 private:
  enum class UnitState { Empty, Loading, Ready };
  using Units = std::map<std::string, UnitState, std::less<>>;

  void Load(Units& units, const std::string& unitId, bool rewarded);
  static bool IsReady(const Units& units, const std::string& unitId);
  void Show(SampleAdCard::Kind kind, const std::string& unitId);
  /// Runs `report` in a later frame, while this SDK lives.
  void Later(std::function<void()> report);
  AdInfo InfoOf(const std::string& unitId, bool rewarded) const;

  AdOutcome m_Outcome = AdOutcome::Player;
  std::string m_Key;
  bool m_Initialized = false;
  std::function<void()> m_InitializedCallback;
  RewardedAdListener* m_Rewarded = nullptr;
  InterstitialAdListener* m_Interstitial = nullptr;
  Units m_RewardedUnits;
  Units m_InterstitialUnits;
  std::function<void()> m_ButtonSound;
  engine::Handle<SampleAdCard> m_Card;
  engine::Lifetime m_Life;
};

}  // namespace platform::desktop
