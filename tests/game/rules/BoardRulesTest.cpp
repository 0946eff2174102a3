/*
 * Checks the board rules without a screen, from slides and shuffles to the reveal walk, dealt
 * kinds and level rows. Boards are written as pictures and built by BoardOf, and the random tests
 * use fixed seeds, so a failure can be repeated.
 */
#include <algorithm>
#include <map>

#include <gmock/gmock.h>

#include "core/Random.h"
#include "game/rules/Kinds.h"
#include "game/rules/PathSearch.h"
#include "game/rules/RevealWalk.h"
#include "game/rules/Shuffle.h"
#include "game/rules/Slides.h"
#include "tests/game/rules/BoardPicture.h"

namespace game {
namespace {

TEST(Slides, PackEveryLineAgainstTheEdge) {
  const Board board = BoardOf({"a.b", ".c.", "d.e", "f.."});
  const std::pair<Direction, BoardPicture> cases[] = {
      {Direction::None, {"a.b", ".c.", "d.e", "f.."}},  {Direction::Up, {"acb", "d.e", "f..", "..."}},
      {Direction::Down, {"...", "a..", "d.b", "fce"}},  {Direction::Left, {"ab.", "c..", "de.", "f.."}},
      {Direction::Right, {".ab", "..c", ".de", "..f"}},
  };
  for (const auto& [direction, expected] : cases) {
    std::vector<Tile> tiles = board.Tiles();
    // slide.tile is an index into board.Tiles(), so the copy must keep that order. In column 0, Up
    // leaves a in row 0 and moves d from row 2 to 1 and f from 3 to 2.
    for (const Slide slide : PlanSlides(board, direction)) {
      tiles[slide.tile].cell = Step(tiles[slide.tile].cell, direction, slide.distance);
    }
    EXPECT_EQ(PictureOf(Board(board.Rows(), board.Columns(), tiles)), expected);
  }
}

TEST(Shuffle, AlwaysMovesATileAndLeavesAPairEvenWhenChanceNeverDoes) {
  core::Random random(3);
  const BoardPicture pictures[] = {{"ab", "ba"}, {"aa"}, {"a", "b", ".", "a"}, {"abcd", "e.fg", "hiaj"}};
  for (const BoardPicture& picture : pictures) {
    // With 0 passes chance moves nothing, so the shuffle has to bring about the change and the
    // pair by other means.
    for (const int passes : {0, 1, kShufflePasses}) {
      const Board before = BoardOf(picture);
      const Board after = Shuffled(before, random, passes);
      EXPECT_TRUE(FindAnyPair(after));
      // Tiles are compared, not pictures: two equal tiles of "aa" that swap cells give the same
      // text.
      EXPECT_NE(after.Tiles(), before.Tiles());
      for (std::size_t i = 0; i < before.Tiles().size(); ++i) {
        EXPECT_EQ(after.Tiles().at(i).kind, before.Tiles()[i].kind);
        EXPECT_FALSE(before.IsCoordinateNull(after.Tiles()[i].cell));
      }
    }
  }
}

TEST(Shuffle, EndsOnBoardsThatHaveNoPairToOffer) {
  core::Random random(3);
  // No tile, one tile, and two of different kinds: no arrangement gives a pair, so the shuffle
  // must give up.
  for (const BoardPicture& picture : {BoardPicture{".."}, BoardPicture{"a."}, BoardPicture{"ab"}}) {
    EXPECT_EQ(PictureOf(Shuffled(BoardOf(picture), random)), picture);
  }
}

TEST(RevealWalk, SpiralsInwardFromTheTopLeft) {
  BoardPicture order{"....", "....", "...."};
  const Board board = BoardOf(order);
  // Sees order by reference: a cell stops being hidden once its letter is written, which happens
  // before the next cell is asked for. Contains comes first to keep the indexes in range.
  const auto isHidden = [&](Cell cell) { return board.Contains(cell) && order[cell.x][cell.y] == '.'; };
  Direction heading = kRevealHeading;
  char next = 'a';
  for (std::optional<Cell> cell = kRevealStart; cell; cell = NextRevealCell(*cell, heading, isHidden)) {
    order[cell->x][cell->y] = next++;
  }
  EXPECT_EQ(order, (BoardPicture{"ajih", "bklg", "cdef"}));
}

TEST(Kinds, EveryKindIsDealtInPairs) {
  core::Random random(5);
  // Eight kinds on 16 cells leave exactly one pair for each.
  for (const int kinds : {1, 2, 8}) {
    std::map<int, int> counts;
    const std::vector<int> dealt = DealKinds({.level = 2, .size = {4, 4}, .type_num = kinds}, random);
    for (const int kind : dealt) ++counts[kind];
    EXPECT_EQ(dealt.size(), 16u);
    EXPECT_EQ(static_cast<int>(counts.size()), kinds);
    for (const auto& [kind, count] : counts)
      EXPECT_TRUE(kind >= 1 && kind <= kinds && count % 2 == 0) << kind;
  }
}

TEST(LevelData, ARowThatCannotBePlayedIsRefusedWithItsReason) {
  // The product of -4 and -6 is 24, even and below 80, so the sides must be checked too. 8 by 10
  // has room for 17 pairs, so there type_num is refused for its own range.
  const std::pair<levelData, const char*> cases[] = {
      {{7, {5, 5}, 4}, "Level 7 is invalid: the number of cells must be even"},
      {{7, {2, 2}, 3}, "a pair of every kind"},
      {{1, {4, 4}, 5}, "12 cells"},
      {{7, {4}, 2}, "size"},
      {{7, {-4, -6}, 2}, "1 to 80 cells"},
      {{7, {10, 10}, 2}, "1 to 80 cells"},
      {{7, {4, 6}, 0}, "type_num"},
      {{7, {8, 10}, 17}, "type_num"},
      {{7, {4, 6}, 2, 9}, "group"},
      {{7, {4, 6}, 2, 0, 5}, "move"},
      {{7, {4, 6}, 2, 0, 0, -1}, "time"},
  };
  for (const auto& [row, reason] : cases) {
    EXPECT_THAT([level = row] { ValidateLevel(level); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace game
