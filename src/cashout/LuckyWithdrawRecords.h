// The lucky offer's request and reply: one fixed amount to one payout method, redeemable once both
// advertisement conditions are met, before its time runs out.
#pragma once

#include <optional>
#include <vector>

#include "cashout/WithdrawRecords.h"
#include "core/Describe.h"
#include "net/RequestPublicData.h"
#include "net/WebRequestConfigBase.h"
#include "net/WebResponse.h"

namespace cashout {

struct LuckyWithdrawDataRequestParamsData {
  int user_id = 0;
  /// -1 for a plain check, else the condition whose advertisement was watched.
  int ad_space = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyWithdrawDataRequestParamsData, (), (user_id, ad_space))
using LuckyWithdrawDataBody = net::RequestBody<LuckyWithdrawDataRequestParamsData>;
/// "withdrawal/lucky", for both kinds.
struct LuckyWithdrawDataRequest final : net::WebRequestConfig<LuckyWithdrawDataRequestParamsData> {};

struct LuckyWithdrawData {
  /// The advertisement conditions met so far; a reply may leave it out.
  std::optional<std::vector<int>> ad_space_done;
  /// Every condition is met: the offer can be redeemed.
  bool is_done_all_ad = false;
  /// Picks the second description.
  bool is_false_withdrawal = false;
  /// An offer is on.
  bool is_pop_lucky_withdrawal = false;
  /// The offer's payout method.
  int payout_type = 0;
  /// The offer; its first entry's currency and first tier are what it pays.
  std::vector<WithdrawTypeConfig> withdraw_config;
  /// Seconds until the offer ends.
  int remaining_time = 0;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(LuckyWithdrawData, (),
                      (ad_space_done, is_done_all_ad, is_false_withdrawal, is_pop_lucky_withdrawal,
                       payout_type, withdraw_config, remaining_time))

using LuckyWithdrawResultData = net::WebResponse<LuckyWithdrawData>;

}  // namespace cashout
