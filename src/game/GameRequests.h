// The reports of a level: a cleared level with its stars, and a change of a prop's count.
#pragma once

#include <boost/describe/class.hpp>

#include "data/RewardItem.h"
#include "net/WebRequestConfigBase.h"
#include "net/WebResponse.h"

namespace game {

inline constexpr const char* kLevelReportPath = "level/clear_customs_report";
inline constexpr const char* kPropReportPath = "prop/report";

struct GameSuccessRequestBodyParamsData {
  int user_id = 0;
  // GameSuccessForm reports 1 for its claim button, also in the tutorial, where no ad is shown,
  // and 0 for continue and home.
  int is_ad = 0;
  int star_count = 0;
  // GameSuccessForm reports the product of the level's two sizes: 6 by 8 gives 48, and fewer than
  // two sizes give 0.
  int eliminate_elements = 0;
  int user_level = 0;
};
// Boost.Describe exposes just the members listed here, so a new field must join this list too
// before code that walks the description can see it.
BOOST_DESCRIBE_STRUCT(GameSuccessRequestBodyParamsData, (),
                      (user_id, is_ad, star_count, eliminate_elements, user_level))

struct GameSuccessRequest final : net::WebRequestConfig<GameSuccessRequestBodyParamsData> {};

struct GameSuccessResultData {
  data::RewardItem reward;
};
BOOST_DESCRIBE_STRUCT(GameSuccessResultData, (), (reward))

using GameSuccessResult = net::WebResponse<GameSuccessResultData>;

struct GamePropRequestBodyParamsData {
  int user_id = 0;
  int prop_id = 0;
  int prop_num = 0;
};
BOOST_DESCRIBE_STRUCT(GamePropRequestBodyParamsData, (), (user_id, prop_id, prop_num))

struct GamePropRequest final : net::WebRequestConfig<GamePropRequestBodyParamsData> {};

}  // namespace game
