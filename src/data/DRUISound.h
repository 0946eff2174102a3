// A row of the "UISound" table: a sound of the interface and the board.
#pragma once

#include <string>

#include "framework/data_table/DataRow.h"

namespace data {

class DRUISound final : public framework::DataRow {
 public:
  std::string AssetName;
  int Priority = 0;
  float Volume = 1;

  bool ParseText(std::string_view rowJson, const framework::UserData& userData) override;
  bool ParseBytes(std::string_view bytes, const framework::UserData& userData) override;
};

}  // namespace data
