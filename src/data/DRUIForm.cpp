#include "data/DRUIForm.h"

namespace data {

// Id, comment, asset, group, several instances, pauses the covered ones.
bool DRUIForm::ParseText(std::string_view rowJson, const framework::UserData& /*userData*/) {
  const framework::RowCells cells(rowJson);
  Id = cells.Int(0);
  AssetName = cells.Text(2);
  UIGroupName = cells.Text(3);
  AllowMultiInstance = cells.Bool(4);
  PauseCoveredUIForm = cells.Bool(5);
  return true;
}

bool DRUIForm::ParseBytes(std::string_view bytes, const framework::UserData& /*userData*/) {
  framework::RowBytes reader(bytes);
  Id = reader.Int();
  AssetName = reader.Text();
  UIGroupName = reader.Text();
  AllowMultiInstance = reader.Bool();
  PauseCoveredUIForm = reader.Bool();
  return true;
}

}  // namespace data
