// Loads a data table by its name, "UIForm" or "UIForm_Extra": the row class is "DR" and the first part, the
// second part, when there is one, names a further table of that class. Also reads the number cells that
// some tables may hold, each a text of comma-separated numbers.
#pragma once

#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "framework/UserData.h"

namespace framework {
class DataTableComponent;
}

namespace data {

class DataTableExtension {
 public:
  static constexpr std::string_view DataSplitSeparators = "\t";
  static constexpr std::string_view DataTrimSeparators = "\"";
  static constexpr int kDataTableAssetPriority = 100;

  /// Creates the table and reads it from the asset; DataTableLoaded or DataTableLoadFailed follows with the
  /// user data. A bad name, or one without its row class, is refused with a warning and loads nothing.
  static void LoadDataTable(framework::DataTableComponent& dataTableComponent, std::string_view dataTableName,
                            const std::string& dataTableAssetName, framework::UserData userData = {});

  // Each throws std::invalid_argument for a text that is not as many numbers as it needs.

  /// Four bytes: r, g, b, a.
  static engine::Color ParseColor32(std::string_view value);
  /// Four numbers from 0 to 1.
  static engine::Color ParseColor(std::string_view value);
  /// x, y, z, w.
  static glm::quat ParseQuaternion(std::string_view value);
  /// x, y, width, height.
  static engine::Rect ParseRect(std::string_view value);
  static engine::Vec2 ParseVector2(std::string_view value);
  static glm::vec3 ParseVector3(std::string_view value);
  static glm::vec4 ParseVector4(std::string_view value);
};

}  // namespace data
