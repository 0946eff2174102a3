#include "game/rules/Slides.h"

namespace game {
namespace {

int GapsAhead(const Board& board, Cell from, Direction direction) {
  int gaps = 0;
  for (Cell cell = Step(from, direction); board.Contains(cell); cell = Step(cell, direction)) {
    if (board.IsCoordinateNull(cell)) ++gaps;
  }
  return gaps;
}

}  // namespace

std::vector<Slide> PlanSlides(const Board& board, Direction direction) {
  std::vector<Slide> slides;
  if (direction == Direction::None) return slides;

  for (std::size_t i = 0; i < board.Tiles().size(); ++i) {
    if (const int gaps = GapsAhead(board, board.Tiles()[i].cell, direction)) slides.push_back({i, gaps});
  }
  return slides;
}

}  // namespace game
