// Typed values by key, kept between runs in "settings.json" of the data folder. They are written by
// Save() and when the framework ends.
#pragma once

#include "core/KeyValueStore.h"
#include "framework/FrameworkComponent.h"

namespace framework {

class SettingComponent final : public FrameworkComponent, public core::KeyValueStore {
 public:
  SettingComponent();

 private:
  void OnShutdown() override { Save(); }
  void OnDestroy() override { Save(); }
};

}  // namespace framework
