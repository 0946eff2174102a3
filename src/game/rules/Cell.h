// A place on the board, the four directions, and the paths made of such places.
#pragma once

#include <vector>

namespace game {

/// `x` is the row, counted down from the top; `y` is the column, counted from the left.
struct Cell {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(Cell, Cell) = default;
};

/// Every cell from one tile to another, both ends included.
using Path = std::vector<Cell>;

/// The values are those of the level table's `move` column.
enum class Direction { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

constexpr Cell Step(Cell from, Direction direction, int distance = 1) {
  switch (direction) {
    case Direction::Up: return {from.x - distance, from.y};
    case Direction::Down: return {from.x + distance, from.y};
    case Direction::Left: return {from.x, from.y - distance};
    case Direction::Right: return {from.x, from.y + distance};
    case Direction::None: break;
  }
  return from;
}

/// The way from one cell to another of the same row or column.
constexpr Direction Heading(Cell from, Cell to) {
  if (from.x != to.x) return to.x < from.x ? Direction::Up : Direction::Down;
  if (from.y != to.y) return to.y < from.y ? Direction::Left : Direction::Right;
  return Direction::None;
}

}  // namespace game
