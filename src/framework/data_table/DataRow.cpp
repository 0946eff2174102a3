/*
 * Decodes one table row in either of two forms. RowCells parses the whole JSON array at once and
 * then gives access by index, converting a cell on each call. RowBytes is a cursor: each read goes
 * through Take, which shortens the rest, so fields must be read in the order they were written.
 * Both report bad input by throwing, which the table's parse methods turn into a warning and
 * false.
 */
#include "framework/data_table/DataRow.h"

#include <cstring>
#include <stdexcept>

#include <fmt/core.h>

#include "core/Json.h"
#include "core/Text.h"

namespace framework {

RowCells::RowCells(std::string_view rowJson) {
  const core::Json row = core::Json::Parse(rowJson);
  if (!row.IsArray()) throw std::runtime_error("a data row must be an array of texts");
  for (const core::Json& cell : row.Items()) {
    if (!cell.IsString()) throw std::runtime_error(fmt::format("the cell {0} is not a text", cell.Dump()));
    m_Cells.emplace_back(core::Trim(cell.AsString(), "\""));
  }
}

const std::string& RowCells::Text(std::size_t index) const {
  if (index >= m_Cells.size()) {
    throw std::out_of_range(fmt::format("the row has {0} cells, not a cell {1}", m_Cells.size(), index));
  }
  return m_Cells[index];
}

int RowCells::Int(std::size_t index) const {
  const auto number = core::ParseInt(Text(index));
  if (!number) throw std::runtime_error(fmt::format("the cell '{0}' is not a whole number", Text(index)));
  return *number;
}

bool RowCells::Bool(std::size_t index) const {
  if (core::EqualsIgnoreCase(Text(index), "true")) return true;
  if (core::EqualsIgnoreCase(Text(index), "false")) return false;
  throw std::runtime_error(fmt::format("the cell '{0}' is neither True nor False", Text(index)));
}

float RowCells::Float(std::size_t index) const {
  const auto number = core::ParseDouble(Text(index));
  if (!number) throw std::runtime_error(fmt::format("the cell '{0}' is not a number", Text(index)));
  return static_cast<float>(*number);
}

// The view points into the bytes given to the constructor and is good only as long as they are. A
// failed call throws before it moves the cursor.
std::string_view RowBytes::Take(std::size_t count) {
  if (count > m_Rest.size()) throw std::runtime_error("the row ends before its fields do");
  const std::string_view taken = m_Rest.substr(0, count);
  m_Rest.remove_prefix(count);
  return taken;
}

// The high bit of a byte says that another follows. 0xAC 0x02 gives 0x2C + (2 << 7) = 44 + 256 =
// 300. A negative number has its top bit set and so takes all five bytes.
int RowBytes::Int() {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    const auto byte = static_cast<std::uint8_t>(Take(1)[0]);
    value |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) return static_cast<int>(value);
  }
  throw std::runtime_error("a number of the row runs past five bytes");
}

bool RowBytes::Bool() {
  return Take(1)[0] != 0;
}

float RowBytes::Float() {
  const std::string_view bytes = Take(4);
  std::uint32_t bits = 0;
  // Built from the last byte down, so the result does not depend on the machine's byte order: 00
  // 00 80 3F becomes 0x3F800000, which is 1.0.
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<std::uint8_t>(bytes[i]);
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string RowBytes::Text() {
  const int length = Int();
  // Checked before the cast, which would turn -1 into a huge size.
  if (length < 0) throw std::runtime_error("a text of the row has a negative length");
  return std::string(Take(static_cast<std::size_t>(length)));
}

}  // namespace framework
