/*
 * Starts the attribution SDK when the component is created, with the app token read from the
 * built-in configuration.
 */
#include "services/AttributionComponent.h"

#include "app/boot/BuiltinDataComponent.h"
#include "core/Log.h"
#include "framework/Framework.h"
#include "platform/Platform.h"

namespace services {

platform::AttributionSettings AttributionComponent::SettingsFor(const std::string& appToken) {
  return platform::AttributionSettings{
      .appToken = appToken,
      .environment = platform::AttributionEnvironment::Production,
      .logLevel = platform::AttributionLogLevel::Warn,
      .startManually = false,
  };
}

void AttributionComponent::OnCreate() {
  const auto* builtin = framework::Framework::Find<app::boot::BuiltinDataComponent>();
  // A missing configuration is only logged, and Start still runs below. That is why the pointer is
  // tested a second time before its token is read.
  if (!builtin)
    core::Log::Error("AttributionComponent finds no configuration; it starts without an app token.");
  platform::Platform::Attribution().Start(
      SettingsFor(builtin ? builtin->GetGameConfig().AttributionConfig.appToken : std::string()));
}

}  // namespace services
