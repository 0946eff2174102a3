#include "data/DREntity.h"

namespace data {

// Id, comment, asset.
bool DREntity::ParseText(std::string_view rowJson, const framework::UserData& /*userData*/) {
  const framework::RowCells cells(rowJson);
  Id = cells.Int(0);
  AssetName = cells.Text(2);
  return true;
}

bool DREntity::ParseBytes(std::string_view bytes, const framework::UserData& /*userData*/) {
  framework::RowBytes reader(bytes);
  Id = reader.Int();
  AssetName = reader.Text();
  return true;
}

}  // namespace data
