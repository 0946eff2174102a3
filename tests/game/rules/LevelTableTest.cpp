#include <gtest/gtest.h>

#include <set>

#include "core/File.h"
#include "core/Folders.h"
#include "core/Random.h"
#include "core/Record.h"
#include "game/rules/Kinds.h"
#include "game/rules/PathSearch.h"
#include "game/rules/Shuffle.h"
#include "game/rules/Slides.h"

namespace game {
namespace {

std::vector<levelData> ShippedLevels() {
  return core::FromJsonText<std::vector<levelData>>(
      core::ReadFile(core::ExecutableFolder() + "/../../assets/Assets/Game/DataTables/level_data.json"));
}

Board Without(const Board& board, TilePair pair) {
  std::vector<Tile> tiles = board.Tiles();
  tiles.erase(tiles.begin() + pair.second);
  tiles.erase(tiles.begin() + pair.first);
  return {board.Rows(), board.Columns(), tiles};
}

Board Slid(const Board& board, Direction direction) {
  std::vector<Tile> tiles = board.Tiles();
  for (const Slide slide : PlanSlides(board, direction)) {
    tiles[slide.tile].cell = Step(tiles[slide.tile].cell, direction, slide.distance);
  }
  return {board.Rows(), board.Columns(), tiles};
}

TEST(LevelTable, EveryLevelIsValidAndIsSolvedByTheRules) {
  const std::vector<levelData> levels = ShippedLevels();
  ASSERT_EQ(levels.size(), 200u);
  core::Random random(11);
  for (int number = 1; const levelData& level : levels) {
    ASSERT_EQ(level.level, number++);
    ValidateLevel(level);

    Board board = Board::Filled(level.Rows(), level.Columns(), DealKinds(level, random));
    while (!board.Tiles().empty()) {
      if (!FindAnyPair(board)) board = Shuffled(board, random);
      const auto pair = FindAnyPair(board);
      ASSERT_TRUE(pair) << "level " << level.level << " is stuck with " << board.Tiles().size() << " tiles";
      board = Slid(Without(board, *pair), level.SlideDirection());
    }
  }
}

TEST(LevelTable, OffersEveryBoardHeightSlideModeAndIconSet) {
  std::set<int> heights, modes, sets;
  std::set<bool> timed;
  for (const levelData& level : ShippedLevels()) {
    if (level.level == kTutorialLevel) continue;
    heights.insert(level.Rows());
    modes.insert(level.move);
    sets.insert(level.group);
    timed.insert(level.time > 0);
  }
  EXPECT_EQ(heights, (std::set{6, 8, 10}));
  EXPECT_EQ(modes.size(), 5u);
  EXPECT_EQ(sets.size(), kTileSets + 1u);
  EXPECT_EQ(timed.size(), 2u);
}

}  // namespace
}  // namespace game
