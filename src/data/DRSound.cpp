#include "data/DRSound.h"

namespace data {

// Id, comment, asset, priority, loop, volume, spatial blend, greatest distance.
bool DRSound::ParseText(std::string_view rowJson, const framework::UserData& /*userData*/) {
  const framework::RowCells cells(rowJson);
  Id = cells.Int(0);
  AssetName = cells.Text(2);
  Priority = cells.Int(3);
  Loop = cells.Bool(4);
  Volume = cells.Float(5);
  SpatialBlend = cells.Float(6);
  MaxDistance = cells.Float(7);
  return true;
}

bool DRSound::ParseBytes(std::string_view bytes, const framework::UserData& /*userData*/) {
  framework::RowBytes reader(bytes);
  Id = reader.Int();
  AssetName = reader.Text();
  Priority = reader.Int();
  Loop = reader.Bool();
  Volume = reader.Float();
  SpatialBlend = reader.Float();
  MaxDistance = reader.Float();
  return true;
}

}  // namespace data
