// The level settings that the backend keeps for the player: the level to play, the timings, the props.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Describe.h"
#include "data/RewardItem.h"
#include "net/WebRequestConfigBase.h"
#include "net/WebResponse.h"

namespace app {

struct GameBaseConfigRequestBodyParamsData {
  // ProcedureLoginAfterPreLoad fills it from the logged-in player's UserID, so the login reply
  // must have been handed out before this request is built.
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(GameBaseConfigRequestBodyParamsData, (), (user_id))

struct GameBaseConfigRequest final : net::WebRequestConfig<GameBaseConfigRequestBodyParamsData> {};

struct GameBaseConfigResultDataData {
  data::RewardItem level_reward;
  int user_level = 0;
  int remaining_time_to_star = 0;
  int combo_limit_time = 0;
  int resurrection_time = 0;
  // Lands in GameManager::resurrectionBtn_time; the names differ on the two sides.
  int button_existence_time = 0;
  int game_over_ad_multiplier = 0;
  std::vector<data::RewardItem> prop;
  int star_count = 0;
  int ad_prop = 0;
  int weak_guidance = 0;
  int interstitials_ad_start_level = 0;
};
// Boost.Describe gives reflective code just the members named here, so a field added to the struct
// must be added to this list too, or such code passes over it.
BOOST_DESCRIBE_STRUCT(GameBaseConfigResultDataData, (),
                      (level_reward, user_level, remaining_time_to_star, combo_limit_time, resurrection_time,
                       button_existence_time, game_over_ad_multiplier, prop, star_count, ad_prop,
                       weak_guidance, interstitials_ad_start_level))

using GameBaseConfigResultData = net::WebResponse<GameBaseConfigResultDataData>;

}  // namespace app
