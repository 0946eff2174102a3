// The shuffle that brings a dead board back to life.
#pragma once

#include "game/rules/Board.h"

namespace core {
class Random;
}

namespace game {

/// Random passes tried before a pair is put in place by hand.
inline constexpr int kShufflePasses = 64;

/// The same tiles in the same order, with their cells exchanged so that at least one has moved and a pair
/// connects. A board without two tiles of one kind comes back as it is.
Board Shuffled(const Board& board, core::Random& random, int passes = kShufflePasses);

}  // namespace game
