/*
 * Answers the request pipeline by looking each value up at the moment of the call: configuration,
 * player data, preferences, platform and clock. The object holds no state of its own, so a new
 * login or language shows at the next call without another Install(). Framework components are
 * searched for each time, and one that is not found yields an empty string or an untouched field
 * instead of an error.
 */
#include "app/GameRequestContext.h"

#include <memory>

#include "app/Constant.h"
#include "app/boot/BuiltinDataComponent.h"
#include "core/Clock.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "net/WebRequestExtension.h"
#include "net/WebUtility.h"
#include "platform/Platform.h"
#include "services/DeviceStatusCache.h"

namespace app {
namespace {

constexpr const char* kSystemModel = "Desktop";
constexpr const char* kSystemOs = "Desktop OS";
constexpr const char* kNetworkType = "ReachableViaLocalAreaNetwork";

}  // namespace

void GameRequestContext::Install() {
  net::WebRequestExtension::SetContext(std::make_shared<GameRequestContext>());
}

std::string GameRequestContext::DeviceId() {
  return net::WebUtility::RandomGenerateDeviceID(engine::Engine::Current().GetPreferences(),
                                                 Constant::DeviceIDKey());
}

std::string GameRequestContext::BaseUrl() const {
  const auto* builtinData = framework::Framework::Find<boot::BuiltinDataComponent>();
  return builtinData ? builtinData->HttpUrl() : std::string();
}

std::optional<std::string> GameRequestContext::Token() const {
  return data::DataUserInfoManager::Instance().Config().Token;
}

std::string GameRequestContext::SigningSecret() const {
  return data::DataUserInfoManager::Instance().Config().DynamicSignature();
}

std::string GameRequestContext::AttributionId() const {
  // Attribution() is asked only while a platform is installed; before Install and after Uninstall
  // the identifier is empty.
  return platform::Platform::IsInstalled() ? platform::Platform::Attribution().DeviceId() : std::string();
}

std::int64_t GameRequestContext::UnixMilliseconds() const {
  return engine::Engine::Current().GetClock().UnixMilliseconds();
}

void GameRequestContext::FillDevice(net::RequestPublicData& block) const {
  const auto* builtinData = framework::Framework::Find<boot::BuiltinDataComponent>();
  // One string serves three fields: with a GameVersion of "1.2.0", version, system_version and
  // app_version all read "1.2.0", and without the component all three are set to empty.
  const std::string version = builtinData ? builtinData->GetGameConfig().GameVersion : std::string();
  block.version = version;
  // Without a localization component, lang keeps what the caller's block already held.
  if (const auto* localization = framework::Framework::Find<framework::LocalizationComponent>()) {
    block.lang = localization->LanguageAcronym();
  }
  block.system_model = kSystemModel;
  block.system_os = kSystemOs;
  block.system_version = version;
  block.app_version = version;
  block.system_supported_abis = kSystemOs;
  block.network_type = kNetworkType;
  block.device_brand_name = kSystemModel;
  block.package_name = kPackageName;
  block.android_id = DeviceId();
}

void GameRequestContext::FillDeviceStatus(net::RequestPublicData& block) {
  services::DeviceStatusCache::FillPublicBlock(block);
}

}  // namespace app
