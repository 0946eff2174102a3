/*
 * Keeps the last answers of the phone's checks in static fields and copies them into a request's
 * public block, renewing them first if they are too old.
 */
#include "services/DeviceStatusCache.h"

#include "engine/Engine.h"
#include "net/RequestPublicData.h"
#include "services/AndroidBridgeComponent.h"

namespace services {

void DeviceStatusCache::UpdateStatus() {
  const auto now = static_cast<float>(engine::Time().realNow);
  // Answers taken at 100 s still serve at 160 s; anything later asks again.
  if (_asked && now - _lastUpdateTime <= kCacheDuration) return;
  _vpnStatus = AndroidBridgeComponent::CheckForVPN();
  _simulatorStatus = AndroidBridgeComponent::CheckForAndroidSimulator();
  _simCardStatus = AndroidBridgeComponent::CheckSimCard();
  // Stamped after the three checks, so one that throws leaves the next update free to ask again.
  _lastUpdateTime = now;
  _asked = true;
}

void DeviceStatusCache::FillPublicBlock(net::RequestPublicData& block) {
  UpdateStatus();
  block.is_vpn = VpnStatus();
  block.is_simulator = SimulatorStatus();
  block.is_sim = SimCardStatus();
  block.is_cloudphone = CloudPhoneStatus();
}

}  // namespace services
