// A row of a quiz table: a question and four answers as dictionary keys, and the number of the right one.
// No quiz table is loaded yet. Its cells may also be plain JSON numbers or other values.
#pragma once

#include <string>

#include "framework/data_table/DataRow.h"

namespace data {

class DRQuizData final : public framework::DataRow {
 public:
  std::string questionKey;
  std::string option1Key;
  std::string option2Key;
  std::string option3Key;
  std::string option4Key;
  int answerID = 0;

  /// False for a row that is not an array. The answer is the row's last cell.
  bool ParseText(std::string_view rowJson, const framework::UserData& userData) override;
};

}  // namespace data
