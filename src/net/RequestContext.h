// What the request pipeline reads from the rest of the game: the backend's address, the login, the signing
// secret and the facts about the device. The start-up installs one; tests install their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/RequestPublicData.h"

namespace net {

class RequestContext {
 public:
  virtual ~RequestContext() = default;

  /// The backend's base address.
  virtual std::string BaseUrl() const = 0;
  /// The login token; none before the device login.
  virtual std::optional<std::string> Token() const = 0;
  /// The secret that signatures end with, read once a request.
  virtual std::string SigningSecret() const = 0;
  /// The attribution service's own device identifier; empty while it has none.
  virtual std::string AttributionId() const = 0;
  virtual std::int64_t UnixMilliseconds() const = 0;

  /// Fills version, lang, system_model, system_os, system_version, app_version, system_supported_abis,
  /// network_type, device_brand_name, package_name and android_id.
  virtual void FillDevice(RequestPublicData& block) const = 0;
  /// Fills is_vpn, is_simulator, is_sim and is_cloudphone from the device checks. An error ends the
  /// request before anything is queued.
  virtual void FillDeviceStatus(RequestPublicData& block) = 0;
};

}  // namespace net
