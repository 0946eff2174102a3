// Holds the data tables, by row class and name, and fills them from assets.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/TypeName.h"
#include "framework/FrameworkComponent.h"
#include "framework/data_table/DataTable.h"
#include "framework/resource/AssetEvents.h"

namespace framework {

struct DataTableLoaded final : AssetEvent<DataTableLoaded> {};
struct DataTableLoadFailed final : AssetFailureEvent<DataTableLoadFailed> {};

class DataTableComponent final : public FrameworkComponent {
 public:
  /// A second table of the same class and name is an error.
  template <class Row>
  DataTable<Row>& CreateTable(std::string_view name = {}) {
    auto table = std::make_unique<DataTable<Row>>(FullName(core::TypeName<Row>(), name));
    return static_cast<DataTable<Row>&>(Add(std::move(table)));
  }

  /// Null when there is none.
  template <class Row>
  DataTable<Row>* GetTable(std::string_view name = {}) const {
    return dynamic_cast<DataTable<Row>*>(Find(FullName(core::TypeName<Row>(), name)));
  }

  /// A row of the unnamed table; null when the table or the row is missing.
  template <class Row>
  const Row* GetRow(int id) const {
    const auto* table = GetTable<Row>();
    return table ? table->GetRow(id) : nullptr;
  }

  /// An asset named "*.bytes" is read in the bytes form, any other as JSON. DataTableLoaded or
  /// DataTableLoadFailed follows in a later frame.
  void ReadData(DataTableBase& table, const std::string& assetName, int priority, UserData userData = {});

 private:
  static std::string FullName(const std::string& rowClass, std::string_view name);

  DataTableBase& Add(std::unique_ptr<DataTableBase> table);
  DataTableBase* Find(std::string_view fullName) const;

  std::vector<std::unique_ptr<DataTableBase>> m_Tables;
};

}  // namespace framework
