#include "data/DRQuizData.h"

#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "core/Json.h"
#include "core/Text.h"

namespace data {
namespace {

/// A text as it stands, a number by its digits, anything else as its JSON.
std::string CellText(const core::Json& cell) {
  if (cell.IsString()) return std::string(core::Trim(cell.AsString(), "\""));
  if (cell.IsNumber()) return cell.ToText();
  return cell.Dump();
}

int CellInt(const std::string& text) {
  const auto number = core::ParseInt(text);
  if (!number) throw std::runtime_error(fmt::format("the cell '{0}' is not a whole number", text));
  return *number;
}

}  // namespace

bool DRQuizData::ParseText(std::string_view rowJson, const framework::UserData& /*userData*/) {
  const core::Json row = core::Json::Parse(rowJson);
  if (!row.IsArray()) return false;
  std::vector<std::string> cells;
  for (const core::Json& cell : row.Items()) cells.push_back(CellText(cell));
  if (cells.size() < 7)
    throw std::out_of_range(fmt::format("a quiz row needs 7 cells, not {0}", cells.size()));
  Id = CellInt(cells[0]);
  questionKey = cells[1];
  option1Key = cells[2];
  option2Key = cells[3];
  option3Key = cells[4];
  option4Key = cells[5];
  answerID = CellInt(cells.back());
  return true;
}

}  // namespace data
