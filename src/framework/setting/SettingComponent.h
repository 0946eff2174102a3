// Typed values by key, kept between runs in "settings.json" of the data folder. Save() hands a snapshot to
// the engine's file writer, which writes it off the game's thread; when the framework ends, for a quit or a
// soft restart, and when the component goes, the settings are saved and on the disk before it returns.
#pragma once

#include "core/KeyValueStore.h"
#include "framework/FrameworkComponent.h"

namespace framework {

class SettingComponent final : public FrameworkComponent, public core::KeyValueStore {
 public:
  SettingComponent();

 private:
  void OnShutdown() override { Flush(); }
  void OnDestroy() override { Flush(); }
};

}  // namespace framework
