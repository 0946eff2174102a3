// The shipped tables, damaged: each table reads whole or answers false with a warning, and each level row
// that passes the checks can be dealt.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/Log.h"
#include "core/Random.h"
#include "core/Record.h"
#include "data/AssetUtility.h"
#include "data/DRSound.h"
#include "data/DRUIForm.h"
#include "engine/assets/AssetSource.h"
#include "framework/data_table/DataTable.h"
#include "game/rules/Kinds.h"
#include "game/rules/levelData.h"
#include "tests/support/Mutants.h"

namespace data {
namespace {

// Reads a table from the default asset folder. A file that cannot be opened gives an empty text,
// which is why the tests assert that the text is not empty.
std::string Shipped(const char* name) {
  std::ifstream file(std::filesystem::path(engine::AssetSource::DefaultFolder()) /
                     AssetUtility::GetDataTableAsset(name, false));
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Counts the log entries at Warning or above, so that Parse can compare a table's answer with what
// was logged while it was read.
class DataTableMutationTest : public ::testing::Test {
 protected:
  DataTableMutationTest() {
    core::Log::SetListener([this](core::LogLevel level, std::string_view) {
      if (level >= core::LogLevel::Warning) ++warnings;
    });
  }
  // The listener holds a pointer to this fixture, so it must be removed before the fixture is
  // gone.
  ~DataTableMutationTest() override { core::Log::SetListener({}); }

  /// Answers false for a refused table, which must have said why.
  template <class Row>
  bool Parse(const tests::Mutant& mutant) {
    framework::DataTable<Row> table("mutated");
    const int before = warnings;
    const bool read = table.ParseText(mutant.text);
    // Holds both ways: a table that was read must add no warning, and a refused one must add at
    // least one.
    EXPECT_EQ(read, warnings == before) << mutant.what;
    return read;
  }

  int warnings = 0;
};

TEST_F(DataTableMutationTest, ADamagedTableReadsWholeOrIsRefusedWithAWarning) {
  const std::string forms = Shipped("UIForm");
  const std::string sounds = Shipped("Sound");
  ASSERT_FALSE(forms.empty());
  ASSERT_FALSE(sounds.empty());
  int refused = 0;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    for (const tests::Mutant& mutant : tests::Mutants(forms, seed, 70, {"[", "]"}))
      refused += Parse<DRUIForm>(mutant) ? 0 : 1;
    for (const tests::Mutant& mutant : tests::Mutants(sounds, seed, 70, {"[", "]"}))
      refused += Parse<DRSound>(mutant) ? 0 : 1;
  }
  EXPECT_GT(refused, 150);
}

TEST_F(DataTableMutationTest, EveryDamagedLevelRowIsRefusedOrCanBeDealt) {
  const std::string levels = Shipped("level_data");
  ASSERT_FALSE(levels.empty());
  // A fixed seed, so that a failing deal comes back the same in the next run.
  core::Random random(5);
  int dealt = 0;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    for (const tests::Mutant& mutant : tests::Mutants(levels, seed, 70, {"[", "]"})) {
      std::vector<game::levelData> rows;
      try {
        rows = core::FromJsonText<std::vector<game::levelData>>(mutant.text);
      } catch (const core::JsonError&) {
        // Refusing the whole text is a valid outcome. What matters are the rows that get through
        // both the reader and ValidateLevel.
        continue;
      }
      for (const game::levelData& row : rows) {
        try {
          game::ValidateLevel(row);
        } catch (const std::invalid_argument&) {
          continue;
        }
        const std::vector<int> kinds = game::DealKinds(row, random);
        // A deal gives one kind per cell, whatever the damage did to the numbers in the row.
        EXPECT_EQ(static_cast<int>(kinds.size()), row.CellCount()) << mutant.what << " level " << row.level;
        ++dealt;
      }
    }
  }
  // Without this the test would also pass if no mutant ever got as far as a deal.
  EXPECT_GT(dealt, 0);
}

}  // namespace
}  // namespace data
