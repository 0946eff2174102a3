#include "app/Constant.h"

#include <utility>

#include "engine/scene/World.h"

namespace app {
namespace {

std::function<std::int64_t()>& UserIdSource() {
  static std::function<std::int64_t()> source;
  return source;
}

struct Keys {
  std::string deviceId;
  std::string privacyPolicy;
  std::string interstitialAdsProgress;
  std::string heartRed;
  std::string webViewTimer;
};

const Keys& FormedKeys() {
  static const Keys keys = [] {
    const std::function<std::int64_t()>& source = UserIdSource();
    const std::string suffix = source ? std::to_string(source()) : std::string();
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

void Constant::SetUserIdSource(std::function<std::int64_t()> source) {
  UserIdSource() = std::move(source);
}

int Constant::Layer::DefaultLayerId() {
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
