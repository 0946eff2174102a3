// The platform's advertising id: read through the current activity, with the user's choice on tracking.
#pragma once

#include <string>

#include "platform/JavaBridge.h"

namespace platform {

struct AdvertisingIdInfo {
  std::string id;
  bool limitAdTracking = false;

  const std::string& GetId() const { return id; }
};

class AdvertisingIdClient {
 public:
  virtual ~AdvertisingIdClient() = default;

  /// Throws when the device has no advertising id to give (no store services, or an error on the way).
  virtual AdvertisingIdInfo GetAdvertisingIdInfo(const JavaObject& activity) = 0;
};

}  // namespace platform
