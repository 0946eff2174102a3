// The device login and what its reply carries: who the player is, the login token, the push channel's
// address, the balances and the counters that the home screen starts from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Describe.h"
#include "data/CardInfo.h"
#include "data/RewardItem.h"
#include "net/WebRequestConfigBase.h"
#include "net/WebResponse.h"

namespace app {

struct LoginRequestParamsData {
  std::optional<std::string> client_id;  ///< The device id.
};
BOOST_DESCRIBE_STRUCT(LoginRequestParamsData, (), (client_id))

using LoginRequestBody = net::RequestBody<LoginRequestParamsData>;
struct LoginRequest final : net::WebRequestConfig<LoginRequestParamsData> {};

struct LoginBalloonResultData {
  int balloon_interval_time = 0;
  int balloon_left_count = 0;
  data::RewardItem balloon_reward;
};
BOOST_DESCRIBE_STRUCT(LoginBalloonResultData, (), (balloon_interval_time, balloon_left_count, balloon_reward))

/// The player as the login reply describes them.
struct UserData {
  std::string avatar_url;
  LoginBalloonResultData balloon;
  int gender = 0;
  data::RewardItem balance;
  data::RewardItem gold;
  int is_registered = 0;
  bool is_today_login_first = false;
  int login_type = 0;
  int wheel_left_count = 0;
  std::string token;
  int user_id = 0;
  std::string username;
  std::string ws;
  std::string privacy_url;
  std::string interstitial_ad;
  std::string register_user;
  std::string guide_info;
  std::string invite_code;
  bool is_invite_bind = false;
  int remaining_time = 0;
  int remaining_minigame_reward_count = 0;
  data::CardInfo user_card;
  int is_pop_ups = 0;
  bool is_pop_lucky_withdrawal = false;

  // What the game does not use may be left out.
  static constexpr core::FieldNames kMayBeAbsent{"avatar_url",
                                                 "gender",
                                                 "balance",
                                                 "login_type",
                                                 "interstitial_ad",
                                                 "register_user",
                                                 "remaining_minigame_reward_count",
                                                 "is_pop_lucky_withdrawal"};
};
BOOST_DESCRIBE_STRUCT(UserData, (),
                      (avatar_url, balloon, gender, balance, gold, is_registered, is_today_login_first,
                       login_type, wheel_left_count, token, user_id, username, ws, privacy_url,
                       interstitial_ad, register_user, guide_info, invite_code, is_invite_bind,
                       remaining_time, remaining_minigame_reward_count, user_card, is_pop_ups,
                       is_pop_lucky_withdrawal))

using LoginResultData = net::WebResponse<UserData>;

/// Records of the same family that nothing reads.
struct PropData {
  int id = 0;
  int num = 0;
};
BOOST_DESCRIBE_STRUCT(PropData, (), (id, num))

struct WithdrawalConfig {
  std::vector<int> quota_coin;
  std::string type;
};
BOOST_DESCRIBE_STRUCT(WithdrawalConfig, (), (quota_coin, type))

}  // namespace app
