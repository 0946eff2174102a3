// How the desktop's sample ads end: by the player's hand, or as a test or the driver asks.
#pragma once

#include <optional>
#include <string_view>

namespace platform::desktop {

enum class AdOutcome {
  Player,  ///< The card waits for the player: watch it to the end and collect, or close it early.
  Reward,  ///< The card runs to its end by itself and closes after the reward.
  Close,   ///< The card closes itself early, before any reward.
  Fail,    ///< The ad fails to show.
  None,    ///< No ad loads.
};

/// "player", "reward", "close", "fail" or "none".
std::optional<AdOutcome> ParseAdOutcome(std::string_view word);
std::string_view NameOf(AdOutcome outcome);

}  // namespace platform::desktop
