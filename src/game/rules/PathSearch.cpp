// A path of at most two turns is a leg out of each tile, both along the same axis and possibly of no length,
// and one straight bridge between their ends. So instead of walking cell by cell, the search measures how far
// each tile sees along an axis and tries the bridges where the two views overlap.
#include "game/rules/PathSearch.h"

#include <algorithm>
#include <cstdlib>

namespace game {
namespace {

/// Where a path leaves the first leg and where it joins the second.
struct Bridge {
  Cell start;
  Cell end;
};

/// The last free cell seen from `origin`, or `origin` itself when its neighbour is in the way.
Cell Farthest(const Board& board, Cell origin, Direction direction) {
  Cell next = Step(origin, direction);
  while (board.ContainsWithRing(next) && board.IsCoordinateNull(next)) {
    origin = next;
    next = Step(next, direction);
  }
  return origin;
}

bool IsFree(const Board& board, Bridge bridge) {
  const Direction direction = Heading(bridge.start, bridge.end);
  for (Cell cell = Step(bridge.start, direction); cell != bridge.end; cell = Step(cell, direction)) {
    if (!board.IsCoordinateNull(cell)) return false;
  }
  return true;
}

/// Offers `accept` the bridge of each path, once, until it answers true. Returns whether it did.
template <typename Accept>
bool AnyBridge(const Board& board, Cell from, Cell to, Accept accept) {
  const auto offer = [&](Bridge bridge) { return IsFree(board, bridge) && accept(bridge); };
  const bool rowsDiffer = from.x != to.x;

  if (rowsDiffer) {
    const int left =
        std::max(Farthest(board, from, Direction::Left).y, Farthest(board, to, Direction::Left).y);
    const int right =
        std::min(Farthest(board, from, Direction::Right).y, Farthest(board, to, Direction::Right).y);
    for (int column = left; column <= right; ++column) {
      if (offer({{from.x, column}, {to.x, column}})) return true;
    }
  }
  if (from.y != to.y) {
    const int top = std::max(Farthest(board, from, Direction::Up).x, Farthest(board, to, Direction::Up).x);
    const int bottom =
        std::min(Farthest(board, from, Direction::Down).x, Farthest(board, to, Direction::Down).x);
    for (int row = top; row <= bottom; ++row) {
      // A path with a single turn has a bridge on either axis, and was offered above.
      const bool singleTurn = rowsDiffer && (row == from.x || row == to.x);
      if (!singleTurn && offer({{row, from.y}, {row, to.y}})) return true;
    }
  }
  return false;
}

Path Trace(Cell from, Bridge bridge, Cell to) {
  Path path{from};
  for (const Cell corner : {bridge.start, bridge.end, to}) {
    while (path.back() != corner) path.push_back(Step(path.back(), Heading(path.back(), corner)));
  }
  return path;
}

bool AreNeighbours(Cell a, Cell b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

}  // namespace

std::vector<Path> FindPath(const Board& board, Cell from, Cell to) {
  if (AreNeighbours(from, to)) return {Path{from, to}};

  std::vector<Path> paths;
  AnyBridge(board, from, to, [&](Bridge bridge) {
    paths.push_back(Trace(from, bridge, to));
    return false;
  });
  std::stable_sort(paths.begin(), paths.end(),
                   [](const Path& a, const Path& b) { return a.size() < b.size(); });
  return paths;
}

bool Connects(const Board& board, Cell from, Cell to) {
  return AnyBridge(board, from, to, [](Bridge) { return true; });
}

std::optional<TilePair> FindAnyPair(const Board& board) {
  const std::vector<Tile>& tiles = board.Tiles();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    for (std::size_t j = i + 1; j < tiles.size(); ++j) {
      if (tiles[i].kind == tiles[j].kind && Connects(board, tiles[i].cell, tiles[j].cell))
        return TilePair{i, j};
    }
  }
  return std::nullopt;
}

std::vector<Cell> CornersOf(const Path& path) {
  std::vector<Cell> corners;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const bool isEnd = i == 0 || i + 1 == path.size();
    if (isEnd || Heading(path[i - 1], path[i]) != Heading(path[i], path[i + 1])) corners.push_back(path[i]);
  }
  return corners;
}

}  // namespace game
