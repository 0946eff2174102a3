/*
 * Plays the advertising id, attribution, social and review services without any network. Ids are
 * made once and kept in the preferences, so an engine must be current when one is needed.
 * Attribution records are logged and collected, and completions run before the call that takes
 * them returns.
 */
#include "platform/desktop/DesktopServices.h"

#include <fmt/core.h>

#include "core/Digest.h"
#include "core/Log.h"
#include "core/SecureRandom.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"

namespace platform::desktop {
namespace {

/// The installation's value under `key`, made from 16 random bytes the first time.
std::string KeptId(const char* key, bool dashed) {
  engine::Preferences& preferences = engine::Engine::Current().GetPreferences();
  std::string id = preferences.GetString(key);
  // An empty value counts as not made yet.
  if (id.empty()) {
    id = core::ToHex(core::SecureRandomBytes(16));
    if (dashed) {
      // Goes from the back so that one dash does not shift the next position: 32 hex digits become
      // groups of 8, 4, 4, 4 and 12.
      for (const std::size_t at : {20, 16, 12, 8}) id.insert(at, "-");
    }
    preferences.SetString(key, id);
    // Written out at once, so that the next run finds the same id even if this one ends abruptly.
    preferences.Flush();
  }
  return id;
}

}  // namespace

AdvertisingIdInfo DesktopAdvertisingId::GetAdvertisingIdInfo(const JavaObject& /*activity*/) {
  if (!m_Available) throw JavaError("This device has no advertising id.");
  return AdvertisingIdInfo{KeptId(kPreferenceKey, /*dashed=*/true), false};
}

void DesktopAttribution::Start(const AttributionSettings& settings) {
  m_Started = true;
  m_DeviceId = KeptId(kPreferenceKey, /*dashed=*/false);
  // Logs the token's length only, which keeps the token itself out of the log.
  core::Log::Info("Attribution starts for the app token of {0} characters.", settings.appToken.size());
}

void DesktopAttribution::TrackEvent(const AttributionEvent& event) {
  // An event without revenue is logged without its currency too.
  core::Log::Info("Attribution event {0}{1}", event.token,
                  event.revenue ? fmt::format(", {0} {1}", *event.revenue, event.currency) : std::string());
  m_Events.push_back(event);
}

void DesktopAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
  core::Log::Info("Attribution ad revenue {0} {1} from {2}, unit {3}", record.revenue, record.currency,
                  record.network, record.unit);
  m_AdRevenue.push_back(record);
}

void DesktopSocialSdk::Initialize(std::function<void()> completion) {
  m_Initialized = true;
  // Runs inside Initialize, with IsInitialized already true.
  if (completion) completion();
}

void DesktopReview::RequestReviewFlow(std::function<void(const ReviewResult&)> done) {
  done(ReviewResult{{}, ReviewInfo{"desktop"}});
}

void DesktopReview::LaunchReviewFlow(const ReviewInfo& /*info*/,
                                     std::function<void(const ReviewResult&)> done) {
  // Raised before `done` runs, so the callback already sees this launch counted.
  ++m_Launches;
  core::Log::Info("A phone would ask the player for a store rating now.");
  done(ReviewResult{});
}

}  // namespace platform::desktop
