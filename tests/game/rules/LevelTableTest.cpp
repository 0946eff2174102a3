// The level table as the build bakes it: every row valid, and every board it deals can be cleared by the
// rules alone.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "core/Random.h"
#include "core/Record.h"
#include "engine/assets/AssetSource.h"
#include "game/rules/Kinds.h"
#include "game/rules/PathSearch.h"
#include "game/rules/Shuffle.h"
#include "game/rules/Slides.h"

namespace game {
namespace {

std::vector<levelData> ShippedLevels() {
  std::ifstream file(std::filesystem::path(engine::AssetSource::DefaultFolder()) /
                     "Assets/Game/DataTables/level_data.json");
  std::stringstream text;
  text << file.rdbuf();
  return core::FromJsonText<std::vector<levelData>>(text.str());
}

/// Removes pairs the way a player may, slides as the level says, and shuffles a dead board.
bool Clears(const levelData& level, core::Random& random) {
  // The tutorial level has a fixed list of kinds; other levels draw theirs from random.
  const std::vector<int> kinds = level.level == kTutorialLevel
                                     ? std::vector<int>(level_1_type_list.begin(), level_1_type_list.end())
                                     : DealKinds(level, random);
  Board board = Board::Filled(level.Rows(), level.Columns(), kinds);
  // Caps the work at ten steps a cell, so a board that never clears ends as a failure, not a hang.
  // A 4 by 6 board gets 240 steps and needs 12 removals; a shuffle uses up a step too.
  for (int step = 0; step < 10 * level.CellCount() && !board.Tiles().empty(); ++step) {
    const std::optional<TilePair> pair = FindAnyPair(board);
    if (!pair) {
      board = Shuffled(board, random);
      continue;
    }
    std::vector<Tile> tiles = board.Tiles();
    // The later index goes first. With the pair (1, 4), erasing 1 first would move tile 4 to index
    // 3.
    tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(pair->second));
    tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(pair->first));
    // Slides are planned on the board without the pair, so that slide.tile counts in the same
    // shortened list as tiles.
    board = Board(level.Rows(), level.Columns(), tiles);
    for (const Slide slide : PlanSlides(board, level.SlideDirection()))
      tiles[slide.tile].cell = Step(tiles[slide.tile].cell, level.SlideDirection(), slide.distance);
    board = Board(level.Rows(), level.Columns(), tiles);
  }
  return board.Tiles().empty();
}

TEST(LevelTable, HoldsTwoHundredValidLevelsThatTheRulesClear) {
  const std::vector<levelData> levels = ShippedLevels();
  ASSERT_EQ(levels.size(), 200u);
  // One generator serves all levels in turn, so a changed row can also change what the levels
  // after it are dealt.
  core::Random random(11);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const levelData& level = levels[i];
    EXPECT_EQ(level.level, static_cast<int>(i) + 1);
    EXPECT_NO_THROW(ValidateLevel(level));
    // Does not stop at a failure, so one run names all the levels that fail.
    EXPECT_TRUE(Clears(level, random)) << "level " << level.level;
  }
}

}  // namespace
}  // namespace game
