// The records of the invitations, as the backend sends them, and the requests that ask for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Decimal.h"
#include "core/Describe.h"
#include "data/RewardItem.h"
#include "net/RequestPublicData.h"
#include "net/WebRequestConfigBase.h"

namespace activities {

// Defines the bodies of the invitation requests and the records their replies are read into. The
// Boost.Describe macros list each record's members by name, so that generic code can match them to
// the fields of a message. Replies share the InviteResult envelope, whose data member carries the
// configuration, the user information or a page of pending income.
struct InviteConfigParamsData {
  int user_id = 0;
};
// A member missing from such a list is invisible to code that walks the description, so a new
// field has to be added in both places.
BOOST_DESCRIBE_STRUCT(InviteConfigParamsData, (), (user_id))
using InviteConfigBody = net::RequestBody<InviteConfigParamsData>;
/// "invite/config", and "invite/user_info" as well.
struct InviteConfigRequest final : net::WebRequestConfig<InviteConfigParamsData> {};
/// Declared beside the others; the user information goes out as an InviteConfigRequest.
struct InviteUserInfoRequest final : net::WebRequestConfig<InviteConfigParamsData> {};

struct InviteBindCodeParamsData {
  int user_id = 0;
  // Optional in the record, though RequestBindInviteCode fills it on each call.
  std::optional<std::string> invite_code;
};
BOOST_DESCRIBE_STRUCT(InviteBindCodeParamsData, (), (user_id, invite_code))
using InviteBindCodeBody = net::RequestBody<InviteBindCodeParamsData>;
struct InviteBindCodeRequest final : net::WebRequestConfig<InviteBindCodeParamsData> {};

struct InviteOnTheWayParamsData {
  int user_id = 0;
  // OnTheWayForm counts pages from 1 and asks for as many rows as fill its view, plus one.
  int page = 0;
  int page_size = 0;
};
BOOST_DESCRIBE_STRUCT(InviteOnTheWayParamsData, (), (user_id, page, page_size))
using InviteOnTheWayBody = net::RequestBody<InviteOnTheWayParamsData>;
struct InviteOnTheWayRequest final : net::WebRequestConfig<InviteOnTheWayParamsData> {};

struct InvitationRule {
  core::Decimal bonus;
  int get = 0;
  int total = 0;
};
BOOST_DESCRIBE_STRUCT(InvitationRule, (), (bonus, get, total))

struct InviteConfig {
  int highest_reward = 0;
  std::vector<core::Decimal> invitation_rewards;
  std::vector<InvitationRule> invitation_rules;
  std::vector<core::Decimal> invite_friend;
  /// The text that the share sheet sends.
  std::string share_url;

  // share_url is left out of this list, so a reply is expected to carry it.
  static constexpr core::FieldNames kMayBeAbsent{"highest_reward", "invitation_rewards", "invitation_rules",
                                                 "invite_friend"};
};
BOOST_DESCRIBE_STRUCT(InviteConfig, (),
                      (highest_reward, invitation_rewards, invitation_rules, invite_friend, share_url))

struct InviteUserInfo {
  /// The invitation balance.
  data::RewardItem balance;
  int friends_invited = 0;
  data::RewardItem on_the_way;
  data::RewardItem total_revenue;
  std::string currency_symbol;

  // balance is not listed: UpdateUserInfo makes it the player's invitation amount, so it has to be
  // there.
  static constexpr core::FieldNames kMayBeAbsent{"friends_invited", "on_the_way", "total_revenue",
                                                 "currency_symbol"};
};
BOOST_DESCRIBE_STRUCT(InviteUserInfo, (),
                      (balance, friends_invited, on_the_way, total_revenue, currency_symbol))

struct on_the_way_reward_item {
  int comment = 0;
  /// Unix seconds.
  std::int64_t date = 0;
  data::RewardItem reward;
};
BOOST_DESCRIBE_STRUCT(on_the_way_reward_item, (), (comment, date, reward))

struct OnTheWayInfo {
  int count = 0;
  std::vector<on_the_way_reward_item> income_list;
  // InviteModel files the rows under this number, not under the one that was asked for.
  int page = 0;
  int page_size = 0;
};
BOOST_DESCRIBE_STRUCT(OnTheWayInfo, (), (count, income_list, page, page_size))

template <class Data>
struct InviteResult {
  // Zero means accepted; InviteManager treats other codes as a refusal.
  int code = 0;
  // A refusal may come without data, so callers test this as well as the code before they
  // dereference it.
  std::optional<Data> data;
  std::string msg;
  std::int64_t time = 0;

  static constexpr core::FieldNames kMayBeAbsent{"data", "msg", "time"};

  // The describing macro stands inside the body because this is a template; the
  // BOOST_DESCRIBE_STRUCT form used above needs a concrete type at namespace scope.
  BOOST_DESCRIBE_CLASS(InviteResult, (), (code, data, msg, time), (), ())
};
using InviteConfigResultData = InviteResult<InviteConfig>;
using InviteUserResultData = InviteResult<InviteUserInfo>;
using OnTheWayResult = InviteResult<OnTheWayInfo>;

}  // namespace activities
