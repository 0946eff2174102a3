/*
 * Plays an ad SDK with timers and a card. Load takes a unit from Empty through Loading to Ready,
 * and Show spends a Ready unit on a sample card whose handlers report to the rewarded or the
 * interstitial listener. Both kinds share this code and differ only in their map, revenue and
 * listener. Delayed reports and the card's listener handlers are tied to m_Life, so they end with
 * this object.
 */
#include "platform/desktop/DesktopAdMediation.h"

#include "core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweening.h"

namespace platform::desktop {
namespace {

constexpr int kNoFill = 204;
constexpr int kShowFailed = -23;

}  // namespace

DesktopAdMediation::DesktopAdMediation() = default;

DesktopAdMediation::~DesktopAdMediation() {
  // The body runs before the members are destroyed, so the handle can still be asked; it gives
  // null when no card is up.
  if (SampleAdCard* card = m_Card.Get()) card->Close();
}

void DesktopAdMediation::SetOutcome(AdOutcome outcome) {
  m_Outcome = outcome;
  if (outcome != AdOutcome::None) return;
  for (Units* units : {&m_RewardedUnits, &m_InterstitialUnits}) {
    for (auto& [unit, state] : *units) {
      // Units still Loading are left alone: their timer reads the outcome when it fires, finds
      // None and reports no fill.
      if (state == UnitState::Ready) state = UnitState::Empty;
    }
  }
}

void DesktopAdMediation::Later(std::function<void()> report) {
  engine::DelayedCall(m_Life, 0, std::move(report)).SetRealTime();
}

void DesktopAdMediation::SetInitializedCallback(std::function<void()> callback) {
  m_InitializedCallback = std::move(callback);
}

void DesktopAdMediation::Initialize() {
  core::Log::Info("The ads of this build are samples.");
  Later([this] {
    m_Initialized = true;
    // Looked up when the report runs, so a callback set just after Initialize is still called.
    // IsInitialized stays false until this same moment.
    if (m_InitializedCallback) m_InitializedCallback();
  });
}

AdInfo DesktopAdMediation::InfoOf(const std::string& unitId, bool rewarded) const {
  return AdInfo{unitId, kNetwork, "", rewarded ? kRewardedRevenue : kInterstitialRevenue};
}

void DesktopAdMediation::Load(Units& units, const std::string& unitId, bool rewarded) {
  // An unknown unit is added here as Empty, the enum's zero value, so units need no registration.
  UnitState& state = units[unitId];
  // A unit that is Loading or Ready ignores another load, and no second report follows.
  if (state != UnitState::Empty) return;
  state = UnitState::Loading;
  // `units` may be captured by reference because it is one of the two member maps. m_Life is
  // declared after them and so is destroyed first.
  engine::DelayedCall(m_Life, kLoadSeconds, [this, &units, unitId, rewarded] {
    // The outcome counts at the end of the load, not at its start: None set half a second into the
    // one-second load makes it fail.
    const bool fills = m_Outcome != AdOutcome::None;
    // The state changes before the listener hears of it, so a listener may show the unit, or load
    // it again after a failure, from inside its report.
    units[unitId] = fills ? UnitState::Ready : UnitState::Empty;
    const AdError noFill{kNoFill, "No sample ad is to be had."};
    if (rewarded && m_Rewarded) {
      fills ? m_Rewarded->OnRewardedAdLoaded(unitId, InfoOf(unitId, true))
            : m_Rewarded->OnRewardedAdLoadFailed(unitId, noFill);
    } else if (!rewarded && m_Interstitial) {
      fills ? m_Interstitial->OnInterstitialLoaded(unitId, InfoOf(unitId, false))
            : m_Interstitial->OnInterstitialLoadFailed(unitId, noFill);
    }
  }).SetRealTime();
}

bool DesktopAdMediation::IsReady(const Units& units, const std::string& unitId) {
  // Uses find, so asking about an unknown unit does not add it.
  const auto found = units.find(unitId);
  return found != units.end() && found->second == UnitState::Ready;
}

void DesktopAdMediation::LoadRewardedAd(const std::string& unitId) {
  Load(m_RewardedUnits, unitId, true);
}
bool DesktopAdMediation::IsRewardedAdReady(const std::string& unitId) const {
  return IsReady(m_RewardedUnits, unitId);
}
void DesktopAdMediation::ShowRewardedAd(const std::string& unitId) {
  Show(SampleAdCard::Kind::Rewarded, unitId);
}

void DesktopAdMediation::LoadInterstitial(const std::string& unitId) {
  Load(m_InterstitialUnits, unitId, false);
}
bool DesktopAdMediation::IsInterstitialReady(const std::string& unitId) const {
  return IsReady(m_InterstitialUnits, unitId);
}
void DesktopAdMediation::ShowInterstitial(const std::string& unitId) {
  Show(SampleAdCard::Kind::Interstitial, unitId);
}

void DesktopAdMediation::Show(SampleAdCard::Kind kind, const std::string& unitId) {
  const bool rewarded = kind == SampleAdCard::Kind::Rewarded;
  Units& units = rewarded ? m_RewardedUnits : m_InterstitialUnits;
  const AdInfo info = InfoOf(unitId, rewarded);
  // A refused show returns before the unit is spent. After Fail, a Ready unit can still be shown
  // once the outcome is set to something else, without a new load.
  if (!IsReady(units, unitId) || m_Card.Get() || m_Outcome == AdOutcome::Fail) {
    const AdError error{kShowFailed, m_Card.Get() ? "Another ad is showing." : "The sample ad cannot show."};
    Later([this, rewarded, unitId, error, info] {
      if (rewarded && m_Rewarded) m_Rewarded->OnRewardedAdDisplayFailed(unitId, error, info);
      if (!rewarded && m_Interstitial) m_Interstitial->OnInterstitialDisplayFailed(unitId, error, info);
    });
    return;
  }
  // Spent before the card appears, so the next ad can be loaded while this one is showing; Load
  // would ignore a unit that is still Ready.
  units[unitId] = UnitState::Empty;
  // The card's handlers run from its own update and destruction, on the main thread, after this call.
  SampleAdCard::Handlers handlers;
  // The listener is read when the event comes, so one that is replaced or cleared while the card
  // is up takes effect at once.
  handlers.displayed = m_Life.Bind([this, rewarded, unitId, info] {
    if (rewarded && m_Rewarded) m_Rewarded->OnRewardedAdDisplayed(unitId, info);
    if (!rewarded && m_Interstitial) m_Interstitial->OnInterstitialDisplayed(unitId, info);
  });
  handlers.finished = m_Life.Bind([this, rewarded, unitId, info] {
    if (rewarded && m_Rewarded) {
      m_Rewarded->OnRewardedAdRevenuePaid(unitId, info);
      m_Rewarded->OnRewardedAdReceivedReward(unitId, AdReward{"sample", 1}, info);
    }
    if (!rewarded && m_Interstitial) m_Interstitial->OnInterstitialRevenuePaid(unitId, info);
  });
  handlers.hidden = m_Life.Bind([this, rewarded, unitId, info] {
    if (rewarded && m_Rewarded) m_Rewarded->OnRewardedAdHidden(unitId, info);
    if (!rewarded && m_Interstitial) m_Interstitial->OnInterstitialHidden(unitId, info);
  });
  handlers.clicked = m_ButtonSound;
  m_Card = SampleAdCard::Show(kind, m_Outcome, std::move(handlers));
}

}  // namespace platform::desktop
