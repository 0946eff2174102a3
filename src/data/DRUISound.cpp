#include "data/DRUISound.h"

namespace data {

// Id, comment, asset, priority, volume.
bool DRUISound::ParseText(std::string_view rowJson, const framework::UserData& /*userData*/) {
  const framework::RowCells cells(rowJson);
  Id = cells.Int(0);
  AssetName = cells.Text(2);
  Priority = cells.Int(3);
  Volume = cells.Float(4);
  return true;
}

bool DRUISound::ParseBytes(std::string_view bytes, const framework::UserData& /*userData*/) {
  framework::RowBytes reader(bytes);
  Id = reader.Int();
  AssetName = reader.Text();
  Priority = reader.Int();
  Volume = reader.Float();
  return true;
}

}  // namespace data
