/*
 * Checks the path search in two ways: small pictures with known corners, and random boards on
 * which it must agree with PathCopyingSearch. The pictures pin down the shape of a path, the
 * random boards the full set of paths between two tiles.
 */
#include <gmock/gmock.h>

#include "bench/PathCopyingSearch.h"
#include "core/Random.h"
#include "game/rules/PathSearch.h"
#include "tests/game/rules/BoardPicture.h"

namespace game {
namespace {

TEST(PathSearch, FindsTheShortestPathOfAtMostTwoTurns) {
  struct Case {
    const char* name;
    BoardPicture picture;
    // Empty when the board has no pair to join.
    std::vector<Cell> corners;
  };
  // A path may leave the board by one cell: "over the ring" joins (0, 0) and (0, 3) through row
  // -1, as b and c block row 0.
  const Case cases[] = {
      {"neighbours", {"aa"}, {{0, 0}, {0, 1}}},
      {"across a gap", {"a..a"}, {{0, 0}, {0, 3}}},
      {"one turn", {"a.", "ba"}, {{0, 0}, {0, 1}, {1, 1}}},
      {"over the ring", {"abca", "defg"}, {{0, 0}, {-1, 0}, {-1, 3}, {0, 3}}},
      {"three turns", {"ab", "ca"}, {}},
      {"walled in", {"bcdef", "ga.ah", "ijklm"}, {{1, 1}, {1, 3}}},
  };
  for (const Case& c : cases) {
    const Board board = BoardOf(c.picture);
    const auto pair = FindAnyPair(board);
    ASSERT_EQ(pair.has_value(), !c.corners.empty()) << c.name;
    if (!pair) continue;
    const auto paths = FindPath(board, board.Tiles()[pair->first].cell, board.Tiles()[pair->second].cell);
    // The first path is the shortest, an order that the random test checks.
    EXPECT_EQ(CornersOf(paths.at(0)), c.corners) << c.name;
  }
}

Board RandomBoard(core::Random& random) {
  const int rows = random.Between(1, 10);
  const int columns = random.Between(1, 8);
  // From 100 up every cell is filled, as the roll below stops at 99.
  const int percentFull = random.Between(10, 109);
  const int kinds = random.Between(4, 39);
  std::vector<Tile> tiles;
  for (int i = 0; i < rows * columns; ++i) {
    if (random.Between(0, 99) < percentFull)
      tiles.push_back({random.Between(1, kinds), {i / columns, i % columns}});
  }
  return {rows, columns, tiles};
}

TEST(PathSearch, AgreesWithBruteForceOnRandomBoards) {
  core::Random random(7);
  const auto shorter = [](const Path& a, const Path& b) { return a.size() < b.size(); };
  for (int round = 0; round < 200; ++round) {
    const Board board = RandomBoard(random);
    const PathCopyingSearch reference(board);
    // Both must name the same pair, not just agree that there is one.
    ASSERT_EQ(FindAnyPair(board), reference.FindAnyPair()) << "round " << round;

    const int count = static_cast<int>(board.Tiles().size());
    for (int sample = 0; sample < count; ++sample) {
      const Cell from = board.Tiles()[sample].cell;
      const Cell to = board.Tiles()[random.Index(count)].cell;
      if (from == to) continue;
      const std::vector<Path> paths = FindPath(board, from, to);
      // Paths of equal length may come in either order, so the sets are compared here and the
      // order by length below.
      ASSERT_THAT(paths, testing::UnorderedElementsAreArray(reference.FindPath(from, to)))
          << "round " << round;
      ASSERT_TRUE(std::is_sorted(paths.begin(), paths.end(), shorter));
      ASSERT_EQ(Connects(board, from, to), !paths.empty());
    }
  }
}

}  // namespace
}  // namespace game
