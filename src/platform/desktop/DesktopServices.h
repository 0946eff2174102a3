// The smaller SDKs as a desktop plays them: an advertising id and an attribution identifier kept in the
// engine's preference store, an attribution SDK that logs what it tracks, a social SDK that is ready at
// once, and a review that has nothing to show.
#pragma once

#include <string>
#include <vector>

#include "platform/AdvertisingIdClient.h"
#include "platform/AttributionSdk.h"
#include "platform/ReviewService.h"
#include "platform/SocialSdk.h"

namespace platform::desktop {

class DesktopAdvertisingId final : public AdvertisingIdClient {
 public:
  static constexpr const char* kPreferenceKey = "Desktop.AdvertisingId";

  /// As a phone without store services: every read fails.
  void SetAvailable(bool available) { m_Available = available; }

  /// A random id in the usual 8-4-4-4-12 form, made once for the installation.
  AdvertisingIdInfo GetAdvertisingIdInfo(const JavaObject& activity) override;

 private:
  bool m_Available = true;
};

class DesktopAttribution final : public AttributionSdk {
 public:
  static constexpr const char* kPreferenceKey = "Desktop.AttributionId";

  void Start(const AttributionSettings& settings) override;
  void TrackEvent(const AttributionEvent& event) override;
  void TrackAdRevenue(const AdRevenueRecord& record) override;
  /// Known from the start on, and the same in every run.
  std::string DeviceId() const override { return m_DeviceId; }

  bool IsStarted() const { return m_Started; }
  const std::vector<AttributionEvent>& Events() const { return m_Events; }
  const std::vector<AdRevenueRecord>& AdRevenue() const { return m_AdRevenue; }

 private:
  bool m_Started = false;
  std::string m_DeviceId;
  std::vector<AttributionEvent> m_Events;
  std::vector<AdRevenueRecord> m_AdRevenue;
};

class DesktopSocialSdk final : public SocialSdk {
 public:
  void Initialize(std::function<void()> completion) override;
  bool IsInitialized() const override { return m_Initialized; }

 private:
  bool m_Initialized = false;
};

class DesktopReview final : public ReviewService {
 public:
  void RequestReviewFlow(std::function<void(const ReviewResult&)> done) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(const ReviewResult&)> done) override;

  int Launches() const { return m_Launches; }

 private:
  int m_Launches = 0;
};

}  // namespace platform::desktop
