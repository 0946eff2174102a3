// "game/roulette_info" and "game/roulette_report": the big reward. Levels won today open it; the client's
// pointer picks the multiplier of the base reward, a few times a day.
#include <algorithm>

#include "backend/Api.h"
#include "backend/Economy.h"
#include "backend/Envelope.h"

namespace backend {
namespace {

// Held at 0: with perDay 3 and 5 already used, the answer is 0 and not -2.
int ChancesLeft(const Player& player, const core::Json& bigReward) {
  return std::max(0, bigReward["perDay"].AsInt() - player.today.bigRewards);
}

}  // namespace

// Changes nothing on the player. The counts it gives are the ones that BigRewardReport checks and
// spends.
ApiReply BigRewardInfo(ApiCall& call) {
  CheckUserId(call);
  const core::Json& bigReward = call.economy["bigReward"];
  return {.data = core::Json::Object({
              {"game_victory_today", call.player.today.wins},
              {"lottery_basic_reward", GoldItem(bigReward["baseGold"].AsDecimal())},
              {"game_grate_package", bigReward["winsNeeded"]},
              {"lottery_remaining", ChancesLeft(call.player, bigReward)},
          })};
}

// The checks stand before the first change, so a request that is refused, by exception or by
// kNotDue, leaves gold, wins and chances as they were.
ApiReply BigRewardReport(ApiCall& call) {
  CheckUserId(call);
  Player& player = call.player;
  const core::Json& bigReward = call.economy["bigReward"];
  const int multiple = IntParam(call.params, "multiple");
  // The multiple is the factor itself and counts from 1: with 8 cells, 1 and 8 pass while 0 and 9
  // are refused.
  if (multiple < 1 || multiple > bigReward["cells"].AsInt()) {
    throw WrongParams("The request's multiple is not a cell of the big reward.");
  }
  if (ChancesLeft(player, bigReward) <= 0) return {.code = kNotDue, .msg = "No big rewards are left today."};
  const int needed = bigReward["winsNeeded"].AsInt();
  if (player.today.wins < needed) return {.code = kNotDue, .msg = "Win more levels to open the big reward."};
  const core::Decimal gold = bigReward["baseGold"].AsDecimal() * core::Decimal(multiple);
  player.gold += gold;
  // Wins are spent, not just compared: with 5 needed, 7 wins leave 2 towards the next reward. The
  // check above keeps this from going below 0.
  player.today.wins -= needed;
  player.today.bigRewards += 1;
  core::Json rewards = core::Json::Array();
  rewards.Add(GoldItem(gold));
  return {.data = core::Json::Object({{"reward", std::move(rewards)},
                                      {"game_victory_today", player.today.wins},
                                      {"lottery_remaining", ChancesLeft(player, bigReward)}})};
}

}  // namespace backend
