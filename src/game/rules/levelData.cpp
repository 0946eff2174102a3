#include "game/rules/levelData.h"

#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace game {

void ValidateLevel(const levelData& row) {
  const auto require = [&](bool holds, std::string_view rule) {
    if (!holds) throw std::invalid_argument(fmt::format("Level {} is invalid: {}.", row.level, rule));
  };
  const auto within = [](int value, int least, int most) { return value >= least && value <= most; };

  require(row.level >= kTutorialLevel, "levels are numbered from 1");
  require(row.size.size() == 2, "size must hold the columns and the rows");
  require(
      within(row.Columns(), 1, kMaxCells) && within(row.Rows(), 1, kMaxCells) && row.CellCount() <= kMaxCells,
      fmt::format("the board must have 1 to {} cells", kMaxCells));
  if (row.level == kTutorialLevel) {
    require(row.CellCount() == kTutorialCells,
            fmt::format("the first board must have {} cells", kTutorialCells));
  } else {
    require(row.CellCount() % 2 == 0, "the number of cells must be even");
    require(within(row.type_num, 1, kKindsPerSet), fmt::format("type_num must be 1 to {}", kKindsPerSet));
    require(2 * row.type_num <= row.CellCount(), "the board must have room for a pair of every kind");
  }
  require(within(row.group, 0, kTileSets), fmt::format("group must be 0 to {}", kTileSets));
  require(within(row.move, 0, static_cast<int>(Direction::Right)), "move must be 0 to 4");
  require(row.time >= 0, "time must not be negative");
}

}  // namespace game
