// A row of the "Scene" table: a scene and the music that plays once it has loaded.
#pragma once

#include <string>

#include "framework/data_table/DataRow.h"

namespace data {

class DRScene final : public framework::DataRow {
 public:
  std::string AssetName;
  /// A row of the "Music" table; 0 for none.
  int BackgroundMusicId = 0;

  bool ParseText(std::string_view rowJson, const framework::UserData& userData) override;
  bool ParseBytes(std::string_view bytes, const framework::UserData& userData) override;
};

}  // namespace data
