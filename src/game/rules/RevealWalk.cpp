/*
 * Picks the next cell of the reveal by looking ahead and turning left until a hidden cell is
 * found.
 */
#include "game/rules/RevealWalk.h"

namespace game {
namespace {

constexpr int kDirections = 4;

Direction TurnLeft(Direction heading) {
  switch (heading) {
    case Direction::Down: return Direction::Right;
    case Direction::Right: return Direction::Up;
    case Direction::Up: return Direction::Left;
    default: return Direction::Down;
  }
}

}  // namespace

std::optional<Cell> NextRevealCell(Cell previous, Direction& heading,
                                   const std::function<bool(Cell)>& isHidden) {
  for (int look = 0; look < kDirections; ++look) {
    const Cell ahead = Step(previous, heading);
    if (isHidden(ahead)) return ahead;
    // The turn stays in the caller's heading for the next call; after four misses it is back where
    // it began.
    heading = TurnLeft(heading);
  }
  return std::nullopt;
}

}  // namespace game
