/*
 * Parses tables straight from text and bytes and checks the rows and warnings that result. The
 * text form is a JSON array whose first four elements are skipped; the later ones go to the row's
 * ParseText. The bytes form has no header and puts a length before each row. Both add rows one at
 * a time, so a bad row gives false but leaves the earlier ones in the table. The fixture listens
 * to the log because the reason for a failure shows there.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Log.h"
#include "framework/data_table/DataTable.h"

namespace framework {
namespace {

using ::testing::HasSubstr;

/// Like the form table: id, comment, asset, group, two flags.
class DRForm final : public DataRow {
 public:
  bool ParseText(std::string_view rowJson, const UserData&) override {
    const RowCells cells(rowJson);
    Id = cells.Int(0);
    assetName = cells.Text(2);
    groupName = cells.Text(3);
    allowMultiInstance = cells.Bool(4);
    pauseCovered = cells.Bool(5);
    return assetName != "refused";
  }
  // The fields must be read in the order they were written. Group name and pauseCovered are not
  // part of this form and keep their defaults; AtEnd turns leftover bytes into a refusal.
  bool ParseBytes(std::string_view bytes, const UserData&) override {
    RowBytes reader(bytes);
    Id = reader.Int();
    assetName = reader.Text();
    volume = reader.Float();
    allowMultiInstance = reader.Bool();
    return reader.AtEnd();
  }

  std::string assetName;
  std::string groupName;
  bool allowMultiInstance = false;
  bool pauseCovered = false;
  float volume = 0;
};

// Four header rows, whatever they hold: names, types, comments, and anything else.
constexpr std::string_view kHeader = R"([["Id","#","AssetName"],["int","","string"],"comments",{"any":1})";

class DataTableTest : public ::testing::Test {
 protected:
  DataTableTest() {
    core::Log::SetListener([this](core::LogLevel level, std::string_view line) {
      if (level >= core::LogLevel::Warning) logged += std::string(line) + "\n";
    });
  }
  // The listener is static state of the log and captures this fixture, so it has to come off
  // before the fixture's members go.
  ~DataTableTest() override { core::Log::SetListener({}); }

  // kHeader leaves its array open, so this adds the closing bracket, and a comma before it only if
  // there are rows.
  static std::string Table(std::string_view rows) {
    return std::string(kHeader) + (rows.empty() ? "" : ",") + std::string(rows) + "]";
  }

  DataTable<DRForm> table{"DRForm"};
  std::string logged;
};

TEST_F(DataTableTest, TheFourHeaderRowsAreSkippedAndCellsLoseTheirQuotes) {
  ASSERT_TRUE(table.ParseText(Table(R"(["200","the level","GameForm","Default","False","TRUE"],)"
                                    R"(["100","home","\"MainForm\"","Default","true","false"])")));
  ASSERT_EQ(table.Count(), 2u);
  const DRForm* game = table.GetRow(200);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->assetName, "GameForm");
  EXPECT_EQ(game->groupName, "Default");
  EXPECT_FALSE(game->allowMultiInstance);
  EXPECT_TRUE(game->pauseCovered);
  EXPECT_EQ(table.GetRow(100)->assetName, "MainForm");
  EXPECT_EQ(table.GetRows().front()->Id, 100) << "rows come by rising id";
  EXPECT_EQ(table.GetRow(300), nullptr);
}

TEST_F(DataTableTest, AFileOfHeaderRowsAloneIsAnEmptyTable) {
  EXPECT_TRUE(table.ParseText(Table("")));
  EXPECT_EQ(table.Count(), 0u);
  EXPECT_TRUE(logged.empty()) << logged;
}

TEST_F(DataTableTest, ABadRowEndsTheReadingAndKeepsTheRowsBeforeIt) {
  struct Case {
    const char* name;
    const char* badRow;
    const char* warning;
  };
  const Case cases[] = {
      {"refused by its row", R"(["2","","refused","Default","False","False"])",
       "Can not parse data row string"},
      {"short", R"(["2","","GameForm"])", "Can not parse data table string with exception"},
      {"a number cell", R"([2,"","GameForm","Default","False","False"])",
       "Can not parse data table string with exception"},
      {"a bad flag", R"(["2","","GameForm","Default","yes","False"])",
       "Can not parse data table string with exception"},
      {"a bad id", R"(["2x","","GameForm","Default","False","False"])",
       "Can not parse data table string with exception"},
      {"a taken id", R"(["1","","Again","Default","False","False"])",
       "Already exist '1' in data table 'DRForm'."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh table for each case, because id 1 would otherwise be taken already from the second
    // case on.
    DataTable<DRForm> fresh("DRForm");
    logged.clear();
    // Row 3 is good but stands behind the bad row, so a count of 1 shows that reading stopped
    // there and did not skip ahead.
    const std::string rows = std::string(R"(["1","","First","Default","False","False"],)") + c.badRow +
                             R"(,["3","","Third","Default","False","False"])";
    EXPECT_FALSE(fresh.ParseText(Table(rows)));
    EXPECT_EQ(fresh.Count(), 1u);
    EXPECT_EQ(fresh.GetRow(1)->assetName, "First");
    EXPECT_THAT(logged, HasSubstr(c.warning));
    // A fault in a cell names the table and the row's place in the file, after the four header rows.
    if (std::string_view(c.warning).starts_with("Can not parse data table")) {
      // Counted from 1: four header rows, "First" as row 5, the bad row as row 6.
      EXPECT_THAT(logged, HasSubstr("DRForm, row 6: "));
    }
  }
  EXPECT_FALSE(table.ParseText("not json"));
  EXPECT_FALSE(table.ParseText(R"({"rows":[]})"));
}

TEST_F(DataTableTest, TheBytesFormReadsRowsBehindTheirLengths) {
  // Row 300 ("Ok", 0.5, true), then row 1 ("", 2.0, false); 300 is two bytes of seven bits.
  const std::string bytes(
      "\x0a\xac\x02\x02Ok\x00\x00\x00\x3f\x01"
      "\x07\x01\x00\x00\x00\x00\x40\x00",
      19);
  // The first byte, 0x0a, says that ten bytes follow: two for the id (0x2c + 2 * 128 = 300), three
  // for the length and letters of "Ok", four for the float and one for the flag. The size of 19 is
  // passed because the bytes hold zeros, at which the string would otherwise end.
  ASSERT_TRUE(table.ParseBytes(bytes));
  ASSERT_EQ(table.Count(), 2u);
  EXPECT_EQ(table.GetRow(300)->assetName, "Ok");
  EXPECT_FLOAT_EQ(table.GetRow(300)->volume, 0.5f);
  EXPECT_TRUE(table.GetRow(300)->allowMultiInstance);
  EXPECT_FLOAT_EQ(table.GetRow(1)->volume, 2.0f);

  DataTable<DRForm> cut("DRForm");
  // 15 bytes hold the whole first row (1 + 10) and then a length of 7 with only 3 bytes behind it.
  EXPECT_FALSE(cut.ParseBytes(bytes.substr(0, 15)));
  EXPECT_EQ(cut.Count(), 1u);
}

}  // namespace
}  // namespace framework
