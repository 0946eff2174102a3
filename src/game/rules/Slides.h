// How tiles close the gaps that removals leave on a level with a slide mode.
#pragma once

#include <cstddef>
#include <vector>

#include "game/rules/Board.h"

namespace game {

struct Slide {
  std::size_t tile = 0;  ///< Its place in Board::Tiles().
  int distance = 0;      ///< In cells, at least 1.

  friend constexpr bool operator==(Slide, Slide) = default;
};

/// The moves that pack every line against the edge in `direction`, in list order. They are taken from the
/// gaps on the board, not from the pair just removed, so any number of removals may come between two calls.
std::vector<Slide> PlanSlides(const Board& board, Direction direction);

}  // namespace game
