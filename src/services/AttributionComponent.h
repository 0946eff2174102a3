// Sets the attribution SDK up when the object of the app's own components is made: it starts by itself,
// with the app token of the configuration, in production, and logs warnings and above.
#pragma once

#include "framework/FrameworkComponent.h"
#include "platform/AttributionSdk.h"

namespace services {

class AttributionComponent final : public framework::FrameworkComponent {
 public:
  /// The settings for that app token.
  static platform::AttributionSettings SettingsFor(const std::string& appToken);

 protected:
  void OnCreate() override;
};

}  // namespace services
