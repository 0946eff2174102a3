// Rows of one class, keyed by their id.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data_table/DataRow.h"

namespace framework {

class DataTableBase {
 public:
  explicit DataTableBase(std::string fullName) : m_FullName(std::move(fullName)) {}
  virtual ~DataTableBase() = default;

  /// The row class, and after a dot the table's own name when it has one.
  const std::string& FullName() const { return m_FullName; }
  std::size_t Count() const { return m_Rows.size(); }

  // Both stop at the first bad row with a warning and answer false; the rows before it stay.

  /// One JSON array: four header rows, then the rows.
  bool ParseText(std::string_view json, const UserData& userData = {});
  /// Row after row, each behind its length.
  bool ParseBytes(std::string_view bytes, const UserData& userData = {});

 protected:
  using Rows = std::map<int, std::unique_ptr<DataRow>>;

  virtual std::unique_ptr<DataRow> MakeRow() const = 0;
  const Rows& AllRows() const { return m_Rows; }

 private:
  void Add(std::unique_ptr<DataRow> row);

  std::string m_FullName;
  Rows m_Rows;
};

template <class Row>
class DataTable final : public DataTableBase {
 public:
  using DataTableBase::DataTableBase;

  /// Null when there is none.
  const Row* GetRow(int id) const {
    const auto found = AllRows().find(id);
    return found == AllRows().end() ? nullptr : static_cast<const Row*>(found->second.get());
  }

  /// By rising id.
  std::vector<const Row*> GetRows() const {
    std::vector<const Row*> rows;
    for (const auto& [id, row] : AllRows()) rows.push_back(static_cast<const Row*>(row.get()));
    return rows;
  }

 private:
  std::unique_ptr<DataRow> MakeRow() const override { return std::make_unique<Row>(); }
};

}  // namespace framework
