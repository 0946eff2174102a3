// The device's services, as the program chose them once at start: the Java bridge, the advertising id,
// the attribution, social, review and ad-mediation SDKs. They outlive every scene and soft restart.
#pragma once

#include <memory>

#include "platform/AdMediationSdk.h"
#include "platform/AdvertisingIdClient.h"
#include "platform/AttributionSdk.h"
#include "platform/JavaBridge.h"
#include "platform/ReviewService.h"
#include "platform/SocialSdk.h"

namespace platform {

struct Ports {
  std::unique_ptr<JavaBridge> java;
  std::unique_ptr<AdvertisingIdClient> advertisingId;
  std::unique_ptr<AttributionSdk> attribution;
  std::unique_ptr<SocialSdk> social;
  std::unique_ptr<ReviewService> review;
  std::unique_ptr<AdMediationSdk> ads;
};

class Platform {
 public:
  /// Every port must be given. Replaces what was installed before.
  static void Install(Ports ports);
  static void Uninstall();
  static bool IsInstalled();

  /// Each throws std::logic_error while nothing is installed.
  static JavaBridge& Java();
  static AdvertisingIdClient& AdvertisingId();
  static AttributionSdk& Attribution();
  static SocialSdk& Social();
  static ReviewService& Review();
  static AdMediationSdk& Ads();

 private:
  static Ports& Installed();
};

/// Installs ports for a stretch of code, such as a test, and takes them away again at its end.
class ScopedPorts {
 public:
  explicit ScopedPorts(Ports ports) { Platform::Install(std::move(ports)); }
  ~ScopedPorts() { Platform::Uninstall(); }
  ScopedPorts(const ScopedPorts&) = delete;
  ScopedPorts& operator=(const ScopedPorts&) = delete;
};

}  // namespace platform
