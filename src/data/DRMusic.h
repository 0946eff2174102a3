// A row of the "Music" table: a music loop.
#pragma once

#include <string>

#include "framework/data_table/DataRow.h"

namespace data {

class DRMusic final : public framework::DataRow {
 public:
  std::string AssetName;

  bool ParseText(std::string_view rowJson, const framework::UserData& userData) override;
  bool ParseBytes(std::string_view bytes, const framework::UserData& userData) override;
};

}  // namespace data
