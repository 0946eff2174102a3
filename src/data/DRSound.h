// A row of the "Sound" table: a sound of the "Sound" group and how it plays.
#pragma once

#include <string>

#include "framework/data_table/DataRow.h"

namespace data {

class DRSound final : public framework::DataRow {
 public:
  std::string AssetName;
  int Priority = 0;
  bool Loop = false;
  float Volume = 1;
  float SpatialBlend = 0;
  /// Read, and not applied: the scene is flat.
  float MaxDistance = 0;

  bool ParseText(std::string_view rowJson, const framework::UserData& userData) override;
  bool ParseBytes(std::string_view bytes, const framework::UserData& userData) override;
};

}  // namespace data
