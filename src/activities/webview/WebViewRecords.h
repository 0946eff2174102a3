// What the backend and the game say to each other about the mini-games: the configuration with the day's
// reward turns, a turn's claim, and the time spent on the page.
#pragma once

#include <string>
#include <vector>

#include "core/Describe.h"
#include "data/RewardItem.h"
#include "net/RequestPublicData.h"
#include "net/WebRequestConfigBase.h"
#include "net/WebResponse.h"

namespace activities {

/// One reward turn of the day: its gold, and how long the page counts it down.
struct EachRoundRewardData {
  int reward_count = 0;
  data::RewardItem reward_gold;
  int turn_around_time = 0;
};
BOOST_DESCRIBE_STRUCT(EachRoundRewardData, (), (reward_count, reward_gold, turn_around_time))

struct WebViewConfig {
  /// Handed to the page as its durationWithTouch setting.
  int effective_time = 0;
  std::vector<EachRoundRewardData> minigame_config_list;
  std::string minigame_url;
};
BOOST_DESCRIBE_STRUCT(WebViewConfig, (), (effective_time, minigame_config_list, minigame_url))
using WebViewConfigResultData = net::WebResponse<WebViewConfig>;

struct WebViewReward {
  /// Turns left today after this claim.
  int remaining_reward_count = 0;
  data::RewardItem reward_gold;
};
BOOST_DESCRIBE_STRUCT(WebViewReward, (), (remaining_reward_count, reward_gold))
using WebViewRewardResultData = net::WebResponse<WebViewReward>;

struct WebViewConfigRequestParams {
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(WebViewConfigRequestParams, (), (user_id))
using WebViewConfigRequestBody = net::RequestBody<WebViewConfigRequestParams>;
struct WebViewConfigRequest final : net::WebRequestConfig<WebViewConfigRequestParams> {};

struct WebViewRewardRequestParams {
  int user_id = 0;
  int reward_count = 0;
};
BOOST_DESCRIBE_STRUCT(WebViewRewardRequestParams, (), (user_id, reward_count))
using WebViewRewardRequestBody = net::RequestBody<WebViewRewardRequestParams>;
struct WebViewRewardRequest final : net::WebRequestConfig<WebViewRewardRequestParams> {};

struct WebViewTimeRequestParams {
  int user_id = 0;
  int webview_time = 0;
};
BOOST_DESCRIBE_STRUCT(WebViewTimeRequestParams, (), (user_id, webview_time))
using WebViewTimeRequestBody = net::RequestBody<WebViewTimeRequestParams>;
struct WebViewTimeRequest final : net::WebRequestConfig<WebViewTimeRequestParams> {};

// A play-time record of an older page; the game neither sends nor reads it.
struct H5RequestParamsData {
  int user_id = 0;
  int play_seconds = 0;
};
BOOST_DESCRIBE_STRUCT(H5RequestParamsData, (), (user_id, play_seconds))
using H5RequestBody = net::RequestBody<H5RequestParamsData>;
struct H5TimeRequest {
  std::string releaseUrl;
  std::string debugUrl;
  std::string localUrl;
  H5RequestBody body;
};
struct H5RecordItemData {
  int accumulate_seconds = 0;
  std::string date_ymd;
  int game_interval_time = 0;
  int game_left_count = 0;
};
BOOST_DESCRIBE_STRUCT(H5RecordItemData, (),
                      (accumulate_seconds, date_ymd, game_interval_time, game_left_count))
struct H5Record {
  int code = 0;
  H5RecordItemData data;
  std::string msg;
  int time = 0;
};
BOOST_DESCRIBE_STRUCT(H5Record, (), (code, data, msg, time))

}  // namespace activities
