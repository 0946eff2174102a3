// What the request pipeline reads from the running game: the backend's address from the configuration, the
// login and the signing secret from the player data, the attribution identifier, the one clock, and the
// device as this machine describes it.
#pragma once

#include <string>

#include "net/RequestContext.h"

namespace app {

class GameRequestContext final : public net::RequestContext {
 public:
  static constexpr const char* kPackageName = "com.goldlink.game";

  /// Installs one into the pipeline; done once by the program.
  static void Install();

  /// The device's own identifier, kept in the preferences; the login sends it as the client id and the
  /// push channel as the android id.
  static std::string DeviceId();

  std::string BaseUrl() const override;
  std::optional<std::string> Token() const override;
  std::string SigningSecret() const override;
  std::string AttributionId() const override;
  std::int64_t UnixMilliseconds() const override;
  void FillDevice(net::RequestPublicData& block) const override;
  void FillDeviceStatus(net::RequestPublicData& block) override;
};

}  // namespace app
