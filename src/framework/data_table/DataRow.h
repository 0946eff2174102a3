// Base of the rows of a data table, and the two readers that its parse steps use.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/UserData.h"

namespace framework {

/// The cells of a row in the JSON form: an array of strings, each trimmed of '"' at both ends.
/// Any other JSON, a missing cell and a cell that does not parse are errors.
class RowCells {
 public:
  explicit RowCells(std::string_view rowJson);

  std::size_t Count() const { return m_Cells.size(); }
  const std::string& Text(std::size_t index) const;
  int Int(std::size_t index) const;
  /// "True" or "False" in any letter case.
  bool Bool(std::size_t index) const;
  float Float(std::size_t index) const;

 private:
  std::vector<std::string> m_Cells;
};

/// Reads the fields of a row in the bytes form, one after another. Reading past the end is an error.
class RowBytes {
 public:
  explicit RowBytes(std::string_view bytes) : m_Rest(bytes) {}

  /// Seven bits a byte, lowest first.
  int Int();
  bool Bool();
  /// Four bytes, little-endian.
  float Float();
  /// Its length as an Int, then its bytes.
  std::string Text();
  /// The next `count` bytes as they are.
  std::string_view Bytes(std::size_t count) { return Take(count); }

  bool AtEnd() const { return m_Rest.empty(); }

 private:
  std::string_view Take(std::size_t count);

  std::string_view m_Rest;
};

class DataRow {
 public:
  virtual ~DataRow() = default;

  /// Each answers whether the row was read; an exception fails the table as well.
  virtual bool ParseText(std::string_view rowJson, const UserData& userData) = 0;
  virtual bool ParseBytes(std::string_view /*bytes*/, const UserData& /*userData*/) { return false; }

  /// The row's key in its table.
  int Id = 0;
};

}  // namespace framework
