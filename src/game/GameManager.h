// The owner of the level being played and of the level settings that the backend sends after the login:
// the level to play, the star total, the timings of the countdown, combos and revive, and the props per ad.
#pragma once

#include "app/SceneSingleton.h"
#include "data/RewardItem.h"

namespace game {

class GameManager final : public app::SceneSingleton<GameManager> {
 public:
  int currentLevel = 0;
  /// Seconds of countdown per bonus star.
  int remaining_time_to_star = 0;
  /// The combo window in seconds.
  int combo_limit_time = 0;
  /// Countdown seconds after a revive.
  int resurrection_time = 0;
  /// How long the time-over form offers the revive.
  int resurrectionBtn_time = 0;
  /// The gold of a cleared level.
  data::RewardItem game_reward;
  int game_over_ad_multiplier = 0;
  int starNum = 0;
  /// Props granted per rewarded ad.
  int ad_prop = 0;
  /// The first level after which an interstitial may show.
  int interstitialAdsStartLevel = 0;
  /// Idle seconds before the automatic hint.
  int weakGuideTipsTime = 0;
};

}  // namespace game
