// The tiles of one moment of a level, as the rules see them: a list, and a grid that says in constant time
// whether a cell is free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/rules/Cell.h"

namespace game {

struct Tile {
  int kind = 0;
  Cell cell;

  friend constexpr bool operator==(Tile, Tile) = default;
};

class Board {
 public:
  /// Throws std::invalid_argument unless every tile has a cell of its own inside the board.
  Board(int rows, int columns, std::vector<Tile> tiles);

  /// A full board with `kinds` laid out row by row.
  static Board Filled(int rows, int columns, const std::vector<int>& kinds);

  int Rows() const { return m_Rows; }
  int Columns() const { return m_Columns; }
  const std::vector<Tile>& Tiles() const { return m_Tiles; }

  bool Contains(Cell cell) const {
    return cell.x >= 0 && cell.x < m_Rows && cell.y >= 0 && cell.y < m_Columns;
  }

  /// Paths may use the board and the ring of cells around it.
  bool ContainsWithRing(Cell cell) const {
    return cell.x >= -1 && cell.x <= m_Rows && cell.y >= -1 && cell.y <= m_Columns;
  }

  /// True when no tile stands on the cell, which includes every cell outside the board.
  bool IsCoordinateNull(Cell cell) const { return !Contains(cell) || !m_Occupied[Slot(cell)]; }

 private:
  std::size_t Slot(Cell cell) const { return cell.x * m_Columns + cell.y; }

  int m_Rows;
  int m_Columns;
  std::vector<Tile> m_Tiles;
  std::vector<std::uint8_t> m_Occupied;
};

}  // namespace game
