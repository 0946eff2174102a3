/*
 * Builds the tile list and the occupancy grid together, so that a board never holds two tiles on
 * one cell.
 */
#include "game/rules/Board.h"

#include <stdexcept>
#include <utility>

namespace game {

Board::Board(int rows, int columns, std::vector<Tile> tiles)
    : m_Rows(rows), m_Columns(columns), m_Tiles(std::move(tiles)), m_Occupied(rows * columns) {
  for (const Tile& tile : m_Tiles) {
    // The grid holds only the earlier tiles at this point, which is how a repeated cell is
    // noticed.
    if (!Contains(tile.cell) || !IsCoordinateNull(tile.cell)) {
      throw std::invalid_argument("Every tile needs a cell of its own inside the board.");
    }
    m_Occupied[Slot(tile.cell)] = true;
  }
}

Board Board::Filled(int rows, int columns, const std::vector<int>& kinds) {
  std::vector<Tile> tiles;
  tiles.reserve(kinds.size());
  for (int index = 0; int kind : kinds) {
    // With 5 columns, index 7 becomes row 1, column 2.
    tiles.push_back({kind, {index / columns, index % columns}});
    ++index;
  }
  return {rows, columns, std::move(tiles)};
}

}  // namespace game
