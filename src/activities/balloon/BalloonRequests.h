// The balloon's request and its reply, field for field as the wire has them.
#pragma once

#include "core/Describe.h"
#include "data/RewardItem.h"
#include "net/WebRequestConfigBase.h"
#include "net/WebResponse.h"

namespace activities {

struct BalloonRequestParamsData {
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(BalloonRequestParamsData, (), (user_id))
struct BalloonRequest final : net::WebRequestConfig<BalloonRequestParamsData> {};

struct BalloonRewardData {
  data::RewardItem amount;
  data::RewardItem next_amount;
  int left_claim_count = 0;

  static constexpr core::FieldNames kMayBeAbsent{"amount"};
};
BOOST_DESCRIBE_STRUCT(BalloonRewardData, (), (amount, next_amount, left_claim_count))
using BalloonResultData = net::WebResponse<BalloonRewardData>;

}  // namespace activities
