#include "services/DeviceStatusCache.h"

#include "engine/Engine.h"
#include "services/AndroidBridgeComponent.h"

namespace services {

void DeviceStatusCache::UpdateStatus() {
  const auto now = static_cast<float>(engine::Time().realNow);
  if (_asked && now - _lastUpdateTime <= kCacheDuration) return;
  _vpnStatus = AndroidBridgeComponent::CheckForVPN();
  _simulatorStatus = AndroidBridgeComponent::CheckForAndroidSimulator();
  _simCardStatus = AndroidBridgeComponent::CheckSimCard();
  _lastUpdateTime = now;
  _asked = true;
}

}  // namespace services
