// Deals the kinds of a new board.
#pragma once

#include <array>
#include <vector>

#include "game/rules/levelData.h"

namespace core {
class Random;
}

namespace game {

/// The tutorial's board is always the same, so that its guide can point at tiles.
inline constexpr std::array<int, kTutorialCells> level_1_type_list{1, 2, 3, 3, 1, 4, 3, 4, 2, 5, 5, 3};

/// One kind for each cell of a valid level, row by row. Every kind occurs, and an even number of times.
std::vector<int> DealKinds(const levelData& level, core::Random& random);

}  // namespace game
