// The connect rule: two tiles are joined by a path of at most two turns that runs through free cells and the
// ring around the board.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/rules/Board.h"

namespace game {

/// Two tiles, by their places in Board::Tiles().
struct TilePair {
  std::size_t first = 0;
  std::size_t second = 0;

  friend constexpr bool operator==(TilePair, TilePair) = default;
};

/// Every path between the tiles on two different cells, shortest first. Neighbours have only the direct one.
std::vector<Path> FindPath(const Board& board, Cell from, Cell to);

/// Whether FindPath would find anything; allocates nothing.
bool Connects(const Board& board, Cell from, Cell to);

/// The first two tiles of one kind that connect, in list order; none on a dead or empty board.
std::optional<TilePair> FindAnyPair(const Board& board);

/// The two ends of a path and the cells between them at which it turns.
std::vector<Cell> CornersOf(const Path& path);

}  // namespace game
