// The lucky wheel's two requests and their replies, field for field as the wire has them.
#pragma once

#include <vector>

#include "core/Describe.h"
#include "data/RewardItem.h"
#include "data/TurntableInfo.h"
#include "net/WebRequestConfigBase.h"
#include "net/WebResponse.h"

namespace activities {

struct TurntableRequestParamsData {
  int user_id = 0;
};
// The description lists the members by name, so a field added to the struct must be added here
// too, or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(TurntableRequestParamsData, (), (user_id))
struct TurntableRequest final : net::WebRequestConfig<TurntableRequestParamsData> {};

// The day's whole wheel state; on acceptance the manager copies its figures into the shared
// turntable info.
struct TurntableData {
  int big_rewards_frequency_count = 0;
  int big_rewards_progress = 0;
  int is_big_rewards = 0;
  std::vector<data::RewardItem> turntable_gold;
  int wheel_frequency = 0;
  int wheel_need_frequency_count = 0;
  bool is_new_day = false;
  int remaining_time = 0;
  std::vector<data::RewardIcon> picture_gold_count;

  // A reply may leave this field out; the names here must match the members' spelling.
  static constexpr core::FieldNames kMayBeAbsent{"remaining_time"};
};
BOOST_DESCRIBE_STRUCT(TurntableData, (),
                      (big_rewards_frequency_count, big_rewards_progress, is_big_rewards, turntable_gold,
                       wheel_frequency, wheel_need_frequency_count, is_new_day, remaining_time,
                       picture_gold_count))
using TurntableResultData = net::WebResponse<TurntableData>;

/// `draws_num` is the spins already used today; `is_awards` claims the chest.
struct TurntableRewardRequestParamsData {
  int user_id = 0;
  int draws_num = 0;
  // 1 claims the chest, 0 asks for a plain spin.
  int is_awards = 0;
};
BOOST_DESCRIBE_STRUCT(TurntableRewardRequestParamsData, (), (user_id, draws_num, is_awards))
struct TurntableRewardRequest final : net::WebRequestConfig<TurntableRewardRequestParamsData> {};

struct TurntableRewardItemData {
  data::RewardItem reward_gold;
  bool is_big_rewards = false;
  // TurntableForm::TargetAngle turns such an index into a stop: with 45 degrees a slot, index 3
  // gives 135 - 1800 + 22.5 = -1642.5.
  int reward_index = 0;
};
BOOST_DESCRIBE_STRUCT(TurntableRewardItemData, (), (reward_gold, is_big_rewards, reward_index))
using TurntableRewardData = net::WebResponse<TurntableRewardItemData>;

}  // namespace activities
