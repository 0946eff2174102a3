// Boards written as text: a letter is a tile of that kind, a dot an empty cell.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/rules/Board.h"

namespace game {

using BoardPicture = std::vector<std::string>;

inline Board BoardOf(const BoardPicture& picture) {
  const int rows = static_cast<int>(picture.size());
  const int columns = static_cast<int>(picture.front().size());
  std::vector<Tile> tiles;
  for (int x = 0; x < rows; ++x) {
    for (int y = 0; y < columns; ++y) {
      if (picture[x][y] != '.') tiles.push_back({picture[x][y], {x, y}});
    }
  }
  return {rows, columns, tiles};
}

inline BoardPicture PictureOf(const Board& board) {
  BoardPicture picture(board.Rows(), std::string(board.Columns(), '.'));
  for (const Tile& tile : board.Tiles()) picture[tile.cell.x][tile.cell.y] = static_cast<char>(tile.kind);
  return picture;
}

inline void PrintTo(Cell cell, std::ostream* out) {
  *out << '(' << cell.x << ", " << cell.y << ')';
}

}  // namespace game
