// The device checks that every backend request carries, asked of the phone at most once a minute.
#pragma once

namespace net {
struct RequestPublicData;
}

namespace services {

class DeviceStatusCache {
 public:
  static constexpr float kCacheDuration = 60.0f;

  /// Asks the phone again when the answers are older than a minute of real time.
  static void UpdateStatus();

  /// UpdateStatus, then is_vpn, is_simulator, is_sim and is_cloudphone of a request's public block.
  static void FillPublicBlock(net::RequestPublicData& block);

  static int VpnStatus() { return _vpnStatus; }
  static int SimulatorStatus() { return _simulatorStatus; }
  static int CloudPhoneStatus() { return _simulatorStatus; }
  static int SimCardStatus() { return _simCardStatus; }

  /// As at the start of the process: the next update asks.
  static void Reset() {
    _lastUpdateTime = -kCacheDuration;
    _asked = false;
  }

 private:
  inline static float _lastUpdateTime = -kCacheDuration;
  /// The first call asks even at the very start of the clock.
  inline static bool _asked = false;
  inline static int _vpnStatus = 0;
  inline static int _simulatorStatus = 0;
  inline static int _simCardStatus = 0;
};

}  // namespace services
