#include "data/DataTableExtension.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "core/Log.h"
#include "core/Text.h"
#include "data/DREntity.h"
#include "data/DRLanguage.h"
#include "data/DRMusic.h"
#include "data/DRQuizData.h"
#include "data/DRScene.h"
#include "data/DRSound.h"
#include "data/DRUIForm.h"
#include "data/DRUISound.h"
#include "framework/data_table/DataTableComponent.h"

namespace data {
namespace {

using CreateTable =
    std::function<framework::DataTableBase&(framework::DataTableComponent&, std::string_view)>;

template <class Row>
std::pair<std::string, CreateTable> Entry() {
  return {core::TypeName<Row>(),
          [](framework::DataTableComponent& component, std::string_view name) -> framework::DataTableBase& {
            return component.CreateTable<Row>(name);
          }};
}

/// The row classes that a table name can name.
const std::map<std::string, CreateTable, std::less<>>& RowClasses() {
  static const std::map<std::string, CreateTable, std::less<>> classes{
      Entry<DREntity>(), Entry<DRLanguage>(), Entry<DRMusic>(),  Entry<DRQuizData>(),
      Entry<DRScene>(),  Entry<DRSound>(),    Entry<DRUIForm>(), Entry<DRUISound>(),
  };
  return classes;
}

std::vector<float> Numbers(std::string_view value, std::size_t count) {
  std::vector<float> numbers;
  for (const std::string& part : core::Split(value, ',')) {
    const auto number = core::ParseDouble(core::Trim(part));
    if (!number) throw std::invalid_argument(fmt::format("'{0}' is not a list of numbers", value));
    numbers.push_back(static_cast<float>(*number));
  }
  if (numbers.size() != count) {
    throw std::invalid_argument(fmt::format("'{0}' is not a list of {1} numbers", value, count));
  }
  return numbers;
}

}  // namespace

void DataTableExtension::LoadDataTable(framework::DataTableComponent& dataTableComponent,
                                       std::string_view dataTableName, const std::string& dataTableAssetName,
                                       framework::UserData userData) {
  if (dataTableName.empty()) {
    core::Log::Warning("Data table name is invalid.");
    return;
  }
  const std::vector<std::string> parts = core::Split(dataTableName, '_');
  if (parts.size() > 2) {
    core::Log::Warning("Data table name is invalid.");
    return;
  }
  const std::string rowClass = fmt::format("DR{0}", parts[0]);
  const auto found = RowClasses().find(rowClass);
  if (found == RowClasses().end()) {
    core::Log::Warning("Can not get data row type with class name '{0}'.", rowClass);
    return;
  }
  const std::string_view name = parts.size() == 2 ? parts[1] : std::string_view{};
  framework::DataTableBase& table = found->second(dataTableComponent, name);
  dataTableComponent.ReadData(table, dataTableAssetName, kDataTableAssetPriority, std::move(userData));
}

engine::Color DataTableExtension::ParseColor32(std::string_view value) {
  const std::vector<float> n = Numbers(value, 4);
  return engine::Color::FromBytes(static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]),
                                  static_cast<int>(n[3]));
}

engine::Color DataTableExtension::ParseColor(std::string_view value) {
  const std::vector<float> n = Numbers(value, 4);
  return {n[0], n[1], n[2], n[3]};
}

glm::quat DataTableExtension::ParseQuaternion(std::string_view value) {
  const std::vector<float> n = Numbers(value, 4);
  return glm::quat(n[3], n[0], n[1], n[2]);  // glm takes w first
}

engine::Rect DataTableExtension::ParseRect(std::string_view value) {
  const std::vector<float> n = Numbers(value, 4);
  return {{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
}

engine::Vec2 DataTableExtension::ParseVector2(std::string_view value) {
  const std::vector<float> n = Numbers(value, 2);
  return {n[0], n[1]};
}

glm::vec3 DataTableExtension::ParseVector3(std::string_view value) {
  const std::vector<float> n = Numbers(value, 3);
  return {n[0], n[1], n[2]};
}

glm::vec4 DataTableExtension::ParseVector4(std::string_view value) {
  const std::vector<float> n = Numbers(value, 4);
  return {n[0], n[1], n[2], n[3]};
}

}  // namespace data
