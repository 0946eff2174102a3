#include "data/DRScene.h"

namespace data {

// Id, comment, asset, music.
bool DRScene::ParseText(std::string_view rowJson, const framework::UserData& /*userData*/) {
  const framework::RowCells cells(rowJson);
  Id = cells.Int(0);
  AssetName = cells.Text(2);
  BackgroundMusicId = cells.Int(3);
  return true;
}

bool DRScene::ParseBytes(std::string_view bytes, const framework::UserData& /*userData*/) {
  framework::RowBytes reader(bytes);
  Id = reader.Int();
  AssetName = reader.Text();
  BackgroundMusicId = reader.Int();
  return true;
}

}  // namespace data
