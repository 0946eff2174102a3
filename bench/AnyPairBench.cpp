// The any-pair test, which runs after every removal, on the 10-row boards that cost it most.
#include <benchmark/benchmark.h>

#include "bench/PathCopyingSearch.h"
#include "core/Random.h"
#include "game/rules/Kinds.h"
#include "game/rules/PathSearch.h"

namespace game {
namespace {

constexpr int kRows = 10;
constexpr int kColumns = 8;

Board Deal(int kinds, core::Random& random) {
  const levelData level{.level = 2, .size = {kColumns, kRows}, .type_num = kinds};
  return Board::Filled(kRows, kColumns, DealKinds(level, random));
}

/// A board on which every pair must be tried: one tile of each pair that connects takes another kind until
/// none does.
Board DeadBoard(int kinds, int tileCount) {
  core::Random random(1);
  std::vector<Tile> tiles = Deal(kinds, random).Tiles();
  while (static_cast<int>(tiles.size()) > tileCount) {
    tiles.erase(tiles.begin() + random.Index(tiles.size()));
  }
  while (const auto pair = FindAnyPair(Board(kRows, kColumns, tiles))) {
    tiles[random.Between(0, 1) == 0 ? pair->first : pair->second].kind = random.Between(1, kinds);
  }
  return {kRows, kColumns, tiles};
}

/// A full board whose only pairs involve the last tile of the list.
Board LastPairBoard() {
  std::vector<Tile> tiles = DeadBoard(kKindsPerSet, kMaxCells).Tiles();
  tiles.back().kind = tiles[tiles.size() - 2].kind;
  return {kRows, kColumns, tiles};
}

/// Includes building the grid, as the game does before each test.
void AnyPair(benchmark::State& state, const Board& board) {
  for (auto _ : state) benchmark::DoNotOptimize(FindAnyPair(Board(kRows, kColumns, board.Tiles())));
}

void AnyPairBaseline(benchmark::State& state, const Board& board) {
  for (auto _ : state) benchmark::DoNotOptimize(PathCopyingSearch(board).FindAnyPair());
}

BENCHMARK_CAPTURE(AnyPair, dead_full, DeadBoard(16, 80));
BENCHMARK_CAPTURE(AnyPairBaseline, dead_full, DeadBoard(16, 80));
BENCHMARK_CAPTURE(AnyPair, dead_full_11_kinds, DeadBoard(11, 80));
BENCHMARK_CAPTURE(AnyPairBaseline, dead_full_11_kinds, DeadBoard(11, 80));
BENCHMARK_CAPTURE(AnyPair, dead_with_gaps, DeadBoard(16, 56));
BENCHMARK_CAPTURE(AnyPairBaseline, dead_with_gaps, DeadBoard(16, 56));
BENCHMARK_CAPTURE(AnyPair, last_pair, LastPairBoard());
BENCHMARK_CAPTURE(AnyPairBaseline, last_pair, LastPairBoard());

}  // namespace
}  // namespace game
