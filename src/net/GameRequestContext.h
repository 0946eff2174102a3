// What the game's requests read in a running game: the backend's address of the configuration, the token
// and signing secret of the player data, the device's facts and checks, and the attribution service's
// identifier. The program installs it with WebRequestExtension::SetContext.
#pragma once

#include <optional>
#include <string>

#include "core/Clock.h"
#include "net/RequestContext.h"

namespace net {

class GameRequestContext final : public RequestContext {
 public:
  static constexpr const char* kPackageName = "com.goldlink.game";
  static constexpr const char* kNetworkType = "ReachableViaLocalAreaNetwork";

  explicit GameRequestContext(const core::Clock& clock) : m_Clock(clock) {}

  /// The device's own identifier, as requests send it in `android_id`.
  static std::string AndroidId();

  std::string BaseUrl() const override;
  std::optional<std::string> Token() const override;
  std::string SigningSecret() const override;
  std::string AttributionId() const override;
  std::int64_t UnixMilliseconds() const override { return m_Clock.UnixMilliseconds(); }
  void FillDevice(RequestPublicData& block) const override;
  void FillDeviceStatus(RequestPublicData& block) override;

 private:
  const core::Clock& m_Clock;
};

}  // namespace net
