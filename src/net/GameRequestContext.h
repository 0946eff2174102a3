// What the game's requests read in a running game: the backend's address and the fallback secret of the
// configuration, the login of the player data, the device's facts and checks, and the attribution
// service's identifier. The start-up installs it with WebRequestExtension::SetContext.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Clock.h"
#include "net/RequestContext.h"

namespace net {

class GameRequestContext final : public RequestContext {
 public:
  static constexpr const char* kPackageName = "com.goldlink.game";
  static constexpr const char* kNetworkType = "ReachableViaLocalAreaNetwork";

  /// The player data links itself here; until it has, requests carry no token and sign with the
  /// configuration's secret.
  struct Login {
    std::function<std::optional<std::string>()> token;
    std::function<std::string()> signingSecret;
  };

  explicit GameRequestContext(const core::Clock& clock) : m_Clock(clock) {}

  void SetLogin(Login login) { m_Login = std::move(login); }

  std::string BaseUrl() const override;
  std::optional<std::string> Token() const override;
  std::string SigningSecret() const override;
  std::string AttributionId() const override;
  std::int64_t UnixMilliseconds() const override { return m_Clock.UnixMilliseconds(); }
  void FillDevice(RequestPublicData& block) const override;
  void FillDeviceStatus(RequestPublicData& block) override;

 private:
  const core::Clock& m_Clock;
  Login m_Login;
};

}  // namespace net
