/*
 * Maps the signed paths to the functions that answer them, and holds the param checks those
 * functions share. A caller finds a PathFunction by path and runs it on an ApiCall. IntParam,
 * TextParam and CheckUserId report a misfit by throwing WrongParams, so a function has to call
 * them before it changes the player.
 */
#include "backend/Api.h"

#include <fmt/core.h>

namespace backend {

const std::map<std::string, PathFunction, std::less<>>& SignedPaths() {
  // Built once, at the first call, and shared by later ones. The transparent std::less<> allows a
  // lookup by string_view without making a std::string.
  static const std::map<std::string, PathFunction, std::less<>> paths = {
      {"login/user_level_info", LevelInfo},
      {"invite/config", InviteConfig},
      {"webview/get_webview_config", WebViewConfig},
      {"webview/report_webview_award", WebViewAward},
      {"webview/report_webview_time", WebViewTime},
      {"withdrawal/config", WithdrawConfig},
      {"feature/report", FeatureReport},
      {"user/gps_adid_report", AdvertisingIdReport},
      {"card/collection", CardCollection},
      {"level/clear_customs_report", LevelClearReport},
      {"prop/report", PropReport},
      {"user/praise_info", PraiseInfo},
      {"user/praise", Praise},
      {"wheel/get_wheel_config", WheelConfig},
      {"wheel/report_wheel_reward", WheelReward},
      {"game/roulette_info", BigRewardInfo},
      {"game/roulette_report", BigRewardReport},
      {"balloon/get_balloons_rewards", BalloonReward},
      {"task/daily_task_info", DailyTaskInfo},
      {"task/daily_task_award", DailyTaskAward},
      {"task/daily_box_award", DailyBoxAward},
      {"invite/user_info", InviteUserInfo},
      {"invite/accept_invite", AcceptInvite},
      {"invite/on_the_way", InviteOnTheWay},
      {"guide/report_progress", GuideReportProgress},
      {"invite/withdrawal_config", InviteWithdrawConfig},
      {"withdrawal/create_order", WithdrawCreateOrder},
      {"invite/withdrawal_create_order", InviteWithdrawCreateOrder},
      {"withdrawal/query_order", WithdrawQueryOrder},
      {"invite/withdrawal_query_order", InviteWithdrawQueryOrder},
      {"withdrawal/lucky", LuckyWithdraw},
  };
  return paths;
}

int IntParam(const core::Json& params, std::string_view name) {
  const core::Json& value = params[name];
  try {
    // The text "7" skips this return, while the number 2.5 makes AsInt throw; both end at the one
    // throw below, so callers see WrongParams and not JsonError.
    if (value.IsNumber()) return value.AsInt();
  } catch (const core::JsonError&) {
    // a fraction or too large: refused below
  }
  throw WrongParams(fmt::format("The request's {0} must be a whole number.", name));
}

std::string TextParam(const core::Json& params, std::string_view name) {
  const core::Json& value = params[name];
  if (!value.IsString()) throw WrongParams(fmt::format("The request's {0} must be a text.", name));
  return value.AsString();
}

// The player is already chosen when this runs, so it only compares. A user_id that is no whole
// number is refused by IntParam, with that message instead of this one.
void CheckUserId(const ApiCall& call) {
  if (IntParam(call.params, "user_id") != call.player.id) {
    throw WrongParams("The request's user_id is not the player who logged in.");
  }
}

}  // namespace backend
