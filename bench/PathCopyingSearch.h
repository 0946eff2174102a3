// The connect rule written the plain way: a depth-first search that copies its path at every step and scans
// the tile list for every cell. It is the benchmark's baseline and the tests' reference.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "game/rules/PathSearch.h"

namespace game {

// Holds the board by reference and keeps no results of its own, so the board must outlive the
// search and each call reads the tiles afresh.
class PathCopyingSearch {
 public:
  explicit PathCopyingSearch(const Board& board) : m_Board(board) {}

  // Neighbouring cells get the direct two-cell path without a search. Otherwise the paths come
  // shortest first, equal lengths in no fixed order. The result is empty when nothing connects,
  // and also when both cells are the same, because a path may not come back to its first cell.
  std::vector<Path> FindPath(Cell from, Cell to) const {
    if (std::abs(from.x - to.x) + std::abs(from.y - to.y) == 1) return {Path{from, to}};
    std::vector<Path> found;
    Extend({from}, to, Direction::None, kMaxTurns, found);
    std::sort(found.begin(), found.end(), [](const Path& a, const Path& b) { return a.size() < b.size(); });
    return found;
  }

  std::optional<TilePair> FindAnyPair() const {
    const std::vector<Tile>& tiles = m_Board.Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      for (std::size_t j = 0; j < tiles.size(); ++j) {
        if (i == j || tiles[i].kind != tiles[j].kind) continue;
        if (!FindPath(tiles[j].cell, tiles[i].cell).empty()) return TilePair{i, j};
      }
    }
    return std::nullopt;
  }

 private:
  static constexpr int kMaxTurns = 2;

  bool IsFree(Cell cell) const {
    const std::vector<Tile>& tiles = m_Board.Tiles();
    return !m_Board.Contains(cell) ||
           std::none_of(tiles.begin(), tiles.end(), [&](const Tile& tile) { return tile.cell == cell; });
  }

  void Extend(const Path& path, Cell target, Direction heading, int turns, std::vector<Path>& found) const {
    for (const Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
      const Cell next = Step(path.back(), direction);
      // The target still holds its own tile, so it is exempt from the free check; any other
      // occupied cell blocks the path.
      if (!m_Board.ContainsWithRing(next) || (next != target && !IsFree(next))) continue;
      if (std::find(path.begin(), path.end(), next) != path.end()) continue;
      // The first step has no heading and costs no turn: right, right, up leaves 2, 2 and then 1.
      const int turnsLeft = heading == Direction::None || heading == direction ? turns : turns - 1;
      if (turnsLeft < 0) continue;

      // A copy, so that the remaining directions still start from the unchanged path.
      Path longer = path;
      longer.push_back(next);
      if (next == target) {
        found.push_back(longer);
      } else {
        Extend(longer, target, direction, turnsLeft, found);
      }
    }
  }

  const Board& m_Board;
};

}  // namespace game
