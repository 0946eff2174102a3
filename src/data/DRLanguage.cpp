#include "data/DRLanguage.h"

namespace data {

// Id, language, country, flag.
bool DRLanguage::ParseText(std::string_view rowJson, const framework::UserData& /*userData*/) {
  const framework::RowCells cells(rowJson);
  Id = cells.Int(0);
  LanguageName = cells.Text(1);
  CountryName = cells.Text(2);
  CountryIconPath = cells.Text(3);
  return true;
}

}  // namespace data
