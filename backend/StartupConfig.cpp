// What the client fetches right after login: the level settings and the invitation, mini-game and
// withdraw configurations. Their numbers come from the economy.
#include <string>

#include "backend/Api.h"
#include "backend/Economy.h"

namespace backend {
namespace {

int PropCount(const Player& player, int prop) {
  const auto found = player.props.find(prop);
  return found == player.props.end() ? 0 : found->second;
}

core::Json ConfirmedAccount(const Player& player, int method, bool withType) {
  const auto found = player.confirmedAccounts.find(method);
  if (found == player.confirmedAccounts.end()) return nullptr;
  core::Json item = core::Json::Object();
  if (withType) item.Set("account_type", found->second.type);
  item.Set("account", found->second.account);
  item.Set("cpf_id", found->second.cpf);
  return item;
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

ApiReply WithdrawConfig(ApiCall& call) {
  CheckUserId(call);
  const Player& player = call.player;
  const core::Json& withdraw = call.economy["withdraw"];
  // The method of the latest order, else the first on offer.
  int checked = withdraw["payout_type_config"][0].IsNumber() ? withdraw["payout_type_config"][0].AsInt() : 0;
  if (!player.orders.empty()) checked = player.orders.back().method;
  core::Json kyc = nullptr;
  if (player.confirmedKyc) {
    kyc = core::Json::Object({{"name", player.confirmedKyc->name},
                              {"phone", player.confirmedKyc->phone},
                              {"email", player.confirmedKyc->email}});
  }
  return {.data = core::Json::Object({
              {"area_code", withdraw["area_code"]},
              {"checked_payout_type", checked},
              {"confirm_account", core::Json::Object({{"pagbank", ConfirmedAccount(player, kPagbank, false)},
                                                      {"paypal", ConfirmedAccount(player, kPayPal, false)},
                                                      {"eth", nullptr},
                                                      {"pix", ConfirmedAccount(player, kPix, true)},
                                                      {"kyc", std::move(kyc)}})},
              {"exchange_rate", withdraw["exchange_rate"]},
              {"payout_type_config", withdraw["payout_type_config"]},
              {"withdraw_config", withdraw["withdraw_config"]},
              {"current_get_gold", player.gold},
              {"document_type_config", core::Json::Object()},
              {"is_pop_ups", player.ratingDue && !player.rated ? 1 : 0},
          })};
}

}  // namespace backend
