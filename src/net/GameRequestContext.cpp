#include "net/GameRequestContext.h"

#include <sys/utsname.h>

#include "app/boot/BuiltinDataComponent.h"
#include "core/Digest.h"
#include "core/File.h"
#include "core/Version.h"
#include "data/DataUserInfoManager.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "platform/Platform.h"
#include "services/DeviceStatusCache.h"

namespace net {
namespace {

struct DeviceFacts {
  std::string model;
  std::string system;
  std::string id;
};

/// Read once: none of them changes while the game runs.
const DeviceFacts& Facts() {
  static const DeviceFacts facts = [] {
    DeviceFacts made;
    utsname name{};
    if (uname(&name) == 0) {
      made.model = name.machine;
      made.system = std::string(name.sysname) + " " + name.release;
    }
    // The machine's own id, hashed with the product's name, so that it tells apps apart; a machine
    // without one is known by its host name.
    const auto machine = core::TryReadFile("/etc/machine-id");
    made.id = core::Md5Hex("Goldlink:" + (machine ? *machine : std::string(name.nodename)));
    return made;
  }();
  return facts;
}

}  // namespace

std::string GameRequestContext::AndroidId() {
  return Facts().id;
}

std::string GameRequestContext::BaseUrl() const {
  const auto* builtinData = framework::Framework::Find<app::boot::BuiltinDataComponent>();
  return builtinData ? builtinData->HttpUrl() : std::string();
}

std::optional<std::string> GameRequestContext::Token() const {
  return data::DataUserInfoManager::Instance().Config().Token;
}

std::string GameRequestContext::SigningSecret() const {
  return data::DataUserInfoManager::Instance().Config().DynamicSignature();
}

std::string GameRequestContext::AttributionId() const {
  return platform::Platform::IsInstalled() ? platform::Platform::Attribution().DeviceId() : std::string();
}

void GameRequestContext::FillDevice(RequestPublicData& block) const {
  const DeviceFacts& facts = Facts();
  block.version = block.system_version = block.app_version = core::AppVersion();
  if (const auto* localization = framework::Framework::Find<framework::LocalizationComponent>()) {
    block.lang = localization->LanguageAcronym();
  }
  block.system_model = block.device_brand_name = facts.model;
  block.system_os = block.system_supported_abis = facts.system;
  block.network_type = kNetworkType;
  block.package_name = kPackageName;
  block.android_id = AndroidId();
}

void GameRequestContext::FillDeviceStatus(RequestPublicData& block) {
  services::DeviceStatusCache::FillPublicBlock(block);
}

}  // namespace net
