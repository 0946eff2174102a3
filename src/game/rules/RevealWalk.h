// The order in which a new board appears: from the top left, down the side and inward in a spiral.
#pragma once

#include <functional>
#include <optional>

#include "game/rules/Cell.h"

namespace game {

inline constexpr Cell kRevealStart{0, 0};
inline constexpr Direction kRevealHeading = Direction::Down;

/// The neighbour of `previous` to reveal next. The walk keeps its `heading` while a hidden tile lies ahead
/// and turns to its left otherwise; it ends when no neighbour is hidden.
std::optional<Cell> NextRevealCell(Cell previous, Direction& heading,
                                   const std::function<bool(Cell)>& isHidden);

}  // namespace game
