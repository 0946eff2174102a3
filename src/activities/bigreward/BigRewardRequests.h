// The big reward's two requests and their replies, field for field as the wire has them.
#pragma once

#include <vector>

#include "core/Describe.h"
#include "data/RewardItem.h"
#include "net/WebRequestConfigBase.h"
#include "net/WebResponse.h"

namespace activities {

struct BigPackInfoParamsData {
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(BigPackInfoParamsData, (), (user_id))
struct BigRewardConfigRequest final : net::WebRequestConfig<BigPackInfoParamsData> {};

struct BigPackInfoData {
  int game_victory_today = 0;
  data::RewardItem lottery_basic_reward;
  int game_grate_package = 0;
  int lottery_remaining = 0;
};
BOOST_DESCRIBE_STRUCT(BigPackInfoData, (),
                      (game_victory_today, lottery_basic_reward, game_grate_package, lottery_remaining))
using BigPackInfoResultData = net::WebResponse<BigPackInfoData>;

/// `multiple` is the cell the pointer stopped on, from 1.
struct BigPackRewardParamsData {
  int user_id = 0;
  int multiple = 0;
};
BOOST_DESCRIBE_STRUCT(BigPackRewardParamsData, (), (user_id, multiple))
struct BigRewardRequest final : net::WebRequestConfig<BigPackRewardParamsData> {};

struct BigPackRewardData {
  std::vector<data::RewardItem> reward;
  int game_victory_today = 0;
  int lottery_remaining = 0;
};
BOOST_DESCRIBE_STRUCT(BigPackRewardData, (), (reward, game_victory_today, lottery_remaining))
using BigPackRewardResultData = net::WebResponse<BigPackRewardData>;

}  // namespace activities
