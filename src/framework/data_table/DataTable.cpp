/*
 * Fills a table from one JSON text or one run of bytes. Both parse methods make an empty row
 * through MakeRow, let it read its own piece and pass it to Add, which files it under the Id the
 * row has set. Exceptions from the reader, the row or Add end here as a warning and false, so
 * callers have just the answer to check.
 */
#include "framework/data_table/DataTable.h"

#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "core/Json.h"
#include "core/Log.h"

namespace framework {
namespace {

/// The rows of a table file begin after its header rows: names, types, comments and defaults.
constexpr std::size_t kHeaderRows = 4;

}  // namespace

bool DataTableBase::ParseText(std::string_view json, const UserData& userData) {
  std::size_t index = 0;  // of the row being read, so that a fault names its place
  try {
    const core::Json table = core::Json::Parse(json);
    if (!table.IsArray()) throw std::runtime_error("a data table must be one JSON array");
    const auto& rows = table.Items();
    // A table of four rows or fewer has headers at most: it adds nothing and still succeeds.
    for (index = kHeaderRows; index < rows.size(); ++index) {
      const std::string text = rows[index].Dump();
      auto row = MakeRow();
      if (!row->ParseText(text, userData)) {
        core::Log::Warning("Can not parse data row string '{0}'.", text);
        return false;
      }
      Add(std::move(row));
    }
    return true;
  } catch (const std::exception& exception) {
    // While index is below kHeaderRows the fault lies in the file as a whole and has no row to
    // name. After that the row is counted from 1 with the headers included, so the first data row,
    // index 4, is reported as row 5.
    const std::string problem =
        index < kHeaderRows ? std::string(exception.what())
                            : fmt::format("{0}, row {1}: {2}", m_FullName, index + 1, exception.what());
    core::Log::Warning("Can not parse data table string with exception '{0}'.", problem);
    return false;
  }
}

bool DataTableBase::ParseBytes(std::string_view bytes, const UserData& userData) {
  try {
    RowBytes reader(bytes);
    while (!reader.AtEnd()) {
      const int length = reader.Int();
      if (length < 0) throw std::runtime_error("a row has a negative length");
      // Cuts out exactly this row's bytes, so a row that reads too little or too much cannot shift
      // the start of the next one.
      const std::string_view rowBytes = reader.Bytes(static_cast<std::size_t>(length));
      auto row = MakeRow();
      if (!row->ParseBytes(rowBytes, userData)) {
        core::Log::Warning("Can not parse data row bytes of length {0}.", length);
        return false;
      }
      Add(std::move(row));
    }
    return true;
  } catch (const std::exception& exception) {
    core::Log::Warning("Can not parse data table bytes with exception '{0}'.", exception.what());
    return false;
  }
}

// A taken id throws, which stops the parse that called it. Reading the same rows into a table
// twice therefore fails at the first of them.
void DataTableBase::Add(std::unique_ptr<DataRow> row) {
  // Read first, because the row is moved from in the next statement.
  const int id = row->Id;
  if (!m_Rows.emplace(id, std::move(row)).second) {
    core::Log::Error("Already exist '{0}' in data table '{1}'.", id, m_FullName);
    throw std::runtime_error(fmt::format("the id {0} is taken", id));
  }
}

}  // namespace framework
