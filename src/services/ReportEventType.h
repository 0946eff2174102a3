// The ad spaces of ad-revenue reports: which ad of the game a revenue came from.
#pragma once

#include <string_view>

namespace services {

enum class ReportEventType {
  SettleExtraReward = 1001,
  Revival = 1002,
  TURNTABLE = 1003,
  BALLOON = 1004,
  BigReward = 1005,
  Prop_tip = 1006,
  Prop_setup = 1007,
  LuckyWithdrawAds_1 = 1008,
  LuckyWithdrawAds_2 = 1009,
  IntersistitalAds = 2001,
};

std::string_view NameOf(ReportEventType type);

}  // namespace services
