// The props of the level screen, by the item ids under which the player data counts them.
#pragma once

namespace data {

enum class EPropType {
  tips = 1002,   ///< Shows a pair that can be joined.
  setup = 1003,  ///< Shuffles the board.
};

}  // namespace data
