// What the client fetches right after login: the level settings and the invitation configuration. Their
// numbers come from the economy.
#include <string>

#include "backend/Api.h"
#include "backend/Economy.h"

namespace backend {
namespace {

int PropCount(const Player& player, int prop) {
  const auto found = player.props.find(prop);
  return found == player.props.end() ? 0 : found->second;
}

}  // namespace

ApiReply LevelInfo(ApiCall& call) {
  CheckUserId(call);
  const Player& player = call.player;
  const core::Json& level = call.economy["level"];
  core::Json props = core::Json::Array();
  for (const int prop : {kHintProp, kShuffleProp}) props.Add(RewardItem(prop, PropCount(player, prop), 2));
  return {.data = core::Json::Object({
              {"level_reward", GoldItem(level["rewardGold"].AsDecimal())},
              {"user_level", player.level},
              {"remaining_time_to_star", level["secondsToStar"]},
              {"combo_limit_time", level["comboSeconds"]},
              {"resurrection_time", level["reviveSeconds"]},
              {"button_existence_time", level["reviveOfferSeconds"]},
              {"game_over_ad_multiplier", level["adMultiplier"]},
              {"prop", std::move(props)},
              {"star_count", player.stars},
              {"ad_prop", level["propsPerAd"]},
              {"weak_guidance", level["idleHintSeconds"]},
              {"interstitials_ad_start_level", level["firstInterstitialLevel"]},
          })};
}

ApiReply InviteConfig(ApiCall& call) {
  CheckUserId(call);
  const core::Json& invite = call.economy["invite"];
  core::Json data = core::Json::Object();
  // What the client is told; the rest of the section are the backend's own numbers.
  for (const char* name :
       {"highest_reward", "invitation_rewards", "invitation_rules", "invite_friend", "share_url"}) {
    data.Set(name, invite[name]);
  }
  std::string share = data["share_url"].IsString() ? data["share_url"].AsString() : std::string();
  if (const auto at = share.find("{code}"); at != std::string::npos)
    share.replace(at, 6, call.player.inviteCode);
  data.Set("share_url", share);
  return {.data = std::move(data)};
}

}  // namespace backend
