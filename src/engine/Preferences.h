// The preference store: a few values of the installation, such as the device id, kept between runs.
#pragma once

#include <string>

#include "core/KeyValueStore.h"

namespace engine {

class Preferences : public core::KeyValueStore {
 public:
  /// Without a data folder nothing is kept. Saves go through the writer, which must outlive the store.
  Preferences(const std::string& dataFolder, core::FileWriter& writer)
      : KeyValueStore(dataFolder.empty() ? KeyValueStore()
                                         : KeyValueStore(dataFolder + "/preferences.json", writer)) {}
};

}  // namespace engine
