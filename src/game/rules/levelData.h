// One row of the level table, and what a row must satisfy to be playable.
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "game/rules/Cell.h"

namespace game {

inline constexpr int kTutorialLevel = 1;
inline constexpr int kTutorialCells = 12;

/// What the level screen can show: its icon sets, the icons in each, and its tile objects.
inline constexpr int kTileSets = 8;
inline constexpr int kKindsPerSet = 16;
inline constexpr int kMaxCells = 80;

struct levelData {
  int level = 0;
  std::vector<int> size;  ///< Columns, then rows.
  int type_num = 0;       ///< The kinds are 1 to `type_num`.
  int group = 0;          ///< The icon set; 0 picks one at random for each build.
  int move = 0;           ///< The Direction in which tiles slide after a removal.
  int time = 0;           ///< The countdown in seconds; 0 for none.

  int Columns() const { return size.at(0); }
  int Rows() const { return size.at(1); }
  int CellCount() const { return Columns() * Rows(); }
  Direction SlideDirection() const { return static_cast<Direction>(move); }
};
BOOST_DESCRIBE_STRUCT(levelData, (), (level, size, type_num, group, move, time))

/// Throws std::invalid_argument, naming the level and the fault, for a row that can't be shown or won.
void ValidateLevel(const levelData& row);

}  // namespace game
