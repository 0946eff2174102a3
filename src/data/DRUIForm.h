// A row of the "UIForm" table: the layout, the group and the opening rules of one form number.
#pragma once

#include <string>

#include "framework/data_table/DataRow.h"

namespace data {

class DRUIForm final : public framework::DataRow {
 public:
  /// The short name that AssetUtility::GetUIFormAsset turns into a layout path.
  std::string AssetName;
  std::string UIGroupName;
  bool AllowMultiInstance = false;
  /// Whether the forms it covers in its group are paused (hidden and not updated).
  bool PauseCoveredUIForm = false;

  bool ParseText(std::string_view rowJson, const framework::UserData& userData) override;
  bool ParseBytes(std::string_view bytes, const framework::UserData& userData) override;
};

}  // namespace data
