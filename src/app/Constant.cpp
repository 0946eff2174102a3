/*
 * Forms the storage keys and looks up the layer numbers on first use, then keeps both for the rest
 * of the process. The key getters share one set, so whichever is called first fixes the user id
 * for them all.
 */
#include "app/Constant.h"

#include "data/DataUserInfoManager.h"
#include "engine/scene/World.h"

namespace app {
namespace {

struct Keys {
  std::string deviceId;
  std::string privacyPolicy;
  std::string interstitialAdsProgress;
  std::string heartRed;
  std::string webViewTimer;
};

// With user id 0 at the first call, the privacy key is "PrivacyPolicy0" and stays so after a
// login. The device key ends in the product name instead, so it is the same for every user. The
// getters can return references because the static set lives until the process ends.
const Keys& FormedKeys() {
  static const Keys keys = [] {
    // The player's id as it is at the first use; 0 before the login.
    const std::string suffix = std::to_string(data::DataUserInfoManager::CurrentUserId());
    return Keys{.deviceId = "DeviceID" + std::string(Constant::ProductName),
                .privacyPolicy = "PrivacyPolicy" + suffix,
                .interstitialAdsProgress = "InterstitialAdsProgress" + suffix,
                .heartRed = "HeartRed" + suffix,
                .webViewTimer = "WebViewTimer" + suffix};
  }();
  return keys;
}

}  // namespace

const std::string& Constant::DeviceIDKey() {
  return FormedKeys().deviceId;
}

const std::string& Constant::PrivacyPolicy() {
  return FormedKeys().privacyPolicy;
}

const std::string& Constant::InterstitialAdsProgress() {
  return FormedKeys().interstitialAdsProgress;
}

const std::string& Constant::HeartRed() {
  return FormedKeys().heartRed;
}

const std::string& Constant::WebViewTimer() {
  return FormedKeys().webViewTimer;
}

int Constant::Layer::DefaultLayerId() {
  // The static keeps the first answer, so the layer must already be known to the engine at the
  // first call.
  static const int id = engine::World::LayerByName(DefaultLayerName);
  return id;
}

int Constant::Layer::UILayerId() {
  static const int id = engine::World::LayerByName(UILayerName);
  return id;
}

int Constant::Layer::TargetableObjectLayerId() {
  static const int id = engine::World::LayerByName(TargetableObjectLayerName);
  return id;
}

}  // namespace app
