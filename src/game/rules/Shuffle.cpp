#include "game/rules/Shuffle.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/Random.h"
#include "game/rules/PathSearch.h"

namespace game {
namespace {

std::optional<TilePair> FindTwins(const std::vector<Tile>& tiles) {
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    for (std::size_t j = i + 1; j < tiles.size(); ++j) {
      if (tiles[i].kind == tiles[j].kind) return TilePair{i, j};
    }
  }
  return std::nullopt;
}

/// Two occupied cells that a path joins. Any two or more tiles have such cells: the topmost of two columns
/// meet over the ring, and in a single column each tile sees the next.
std::pair<Cell, Cell> FindJoinedCells(const Board& board) {
  std::vector<Tile> alike = board.Tiles();
  for (Tile& tile : alike) tile.kind = 1;
  const TilePair pair = FindAnyPair(Board(board.Rows(), board.Columns(), alike)).value();
  return {alike[pair.first].cell, alike[pair.second].cell};
}

void SwapOnto(std::vector<Tile>& tiles, std::size_t mover, Cell cell) {
  const auto holder =
      std::find_if(tiles.begin(), tiles.end(), [&](const Tile& tile) { return tile.cell == cell; });
  std::swap(tiles[mover].cell, holder->cell);
}

}  // namespace

Board Shuffled(const Board& board, core::Random& random, int passes) {
  const std::optional<TilePair> twins = FindTwins(board.Tiles());
  if (!twins) return board;

  std::vector<Tile> tiles = board.Tiles();
  for (int pass = 0; pass < passes; ++pass) {
    for (Tile& tile : tiles) std::swap(tile.cell, tiles[random.Index(tiles.size())].cell);
    Board candidate(board.Rows(), board.Columns(), tiles);
    if (tiles != board.Tiles() && FindAnyPair(candidate)) return candidate;
  }

  const auto [first, second] = FindJoinedCells(board);
  SwapOnto(tiles, twins->first, first);
  SwapOnto(tiles, twins->second, second);
  if (tiles == board.Tiles()) std::swap(tiles[twins->first].cell, tiles[twins->second].cell);
  return {board.Rows(), board.Columns(), std::move(tiles)};
}

}  // namespace game
