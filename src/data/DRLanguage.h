// A row of the "Language" table: a language that the player can choose, with its country and flag.
#pragma once

#include <string>

#include "framework/data_table/DataRow.h"

namespace data {

class DRLanguage final : public framework::DataRow {
 public:
  /// The language's name in the settings and the dictionaries: "PortugueseBrazil".
  std::string LanguageName;
  std::string CountryName;
  /// The asset path of the flag.
  std::string CountryIconPath;

  /// This table has no comment cell.
  bool ParseText(std::string_view rowJson, const framework::UserData& userData) override;
};

}  // namespace data
