// "wheel/get_wheel_config" and "wheel/report_wheel_reward": the lucky wheel. The backend draws the slot of
// each spin and credits its gold; every so many spins fill the chest, which pays without a spin.
#include <algorithm>
#include <utility>
#include <vector>

#include "backend/Api.h"
#include "backend/Chance.h"
#include "backend/DayRollover.h"
#include "backend/Economy.h"
#include "backend/Envelope.h"

namespace backend {
namespace {

int SpinsLeft(const Player& player, const core::Json& wheel) {
  return std::max(0, wheel["perDay"].AsInt() - player.today.spins);
}

bool ChestFull(const Player& player, const core::Json& wheel) {
  return player.today.wheelProgress >= wheel["chestEvery"].AsInt();
}

core::Json RewardReply(const core::Decimal& gold, bool chest, int slot) {
  return core::Json::Object(
      {{"reward_gold", GoldItem(gold)}, {"is_big_rewards", chest}, {"reward_index", slot}});
}

/// The request that was paid last, sent again: its answer was lost on the way, and the client retries it.
/// Nothing has happened on the wheel since, so its spin count and kind are the same.
bool IsRepeat(const Today& today, int drawsUsed, int isAwards) {
  if (drawsUsed != today.lastPrizeDraws || isAwards != today.lastPrizeAwards) return false;
  return isAwards == 1 ? today.spins == drawsUsed : today.spins == drawsUsed + 1;
}

void RememberPrize(Today& today, int drawsUsed, int isAwards, int slot, const core::Decimal& gold) {
  today.lastPrizeDraws = drawsUsed;
  today.lastPrizeAwards = isAwards;
  today.lastPrizeSlot = slot;
  today.lastPrizeGold = gold;
}

}  // namespace

ApiReply WheelConfig(ApiCall& call) {
  CheckUserId(call);
  Player& player = call.player;
  const core::Json& wheel = call.economy["wheel"];
  core::Json golds = core::Json::Array();
  core::Json icons = core::Json::Array();
  int index = 0;
  for (const core::Json& slot : wheel["slots"].Items()) {
    golds.Add(GoldItem(slot["gold"].AsDecimal()));
    icons.Add(core::Json::Object({{"id", index++}, {"picture_gold_count", slot["coins"]}}));
  }
  // The first configuration of a new day tells the client so, once.
  const bool newDay = std::exchange(player.today.unannounced, false);
  return {.data = core::Json::Object({
              {"big_rewards_frequency_count", wheel["chestEvery"]},
              {"big_rewards_progress", player.today.wheelProgress},
              {"is_big_rewards", ChestFull(player, wheel) ? 1 : 0},
              {"turntable_gold", std::move(golds)},
              {"wheel_frequency", SpinsLeft(player, wheel)},
              {"wheel_need_frequency_count", wheel["perDay"]},
              {"is_new_day", newDay},
              {"remaining_time", SecondsLeftToday(call.now)},
              {"picture_gold_count", std::move(icons)},
          })};
}

ApiReply WheelReward(ApiCall& call) {
  CheckUserId(call);
  Player& player = call.player;
  const core::Json& wheel = call.economy["wheel"];
  const int drawsUsed = IntParam(call.params, "draws_num");
  const int isAwards = IntParam(call.params, "is_awards");
  if (isAwards != 0 && isAwards != 1) throw WrongParams("The request's is_awards must be 0 or 1.");

  Today& today = player.today;
  if (IsRepeat(today, drawsUsed, isAwards)) {
    return {.data = RewardReply(today.lastPrizeGold, isAwards == 1, today.lastPrizeSlot)};
  }
  if (isAwards == 1) {
    if (!ChestFull(player, wheel)) return {.code = kNotDue, .msg = "The chest is not full yet."};
    const core::Decimal gold = wheel["chestGold"].AsDecimal();
    player.gold += gold;
    today.wheelProgress = 0;
    RememberPrize(today, drawsUsed, isAwards, 0, gold);
    return {.data = RewardReply(gold, true, 0)};
  }
  if (SpinsLeft(player, wheel) <= 0) return {.code = kNotDue, .msg = "No spins are left today."};
  // The client counts the spins it has used; any other count is a spin already taken.
  if (drawsUsed != today.spins) return {.code = kNotDue, .msg = "That spin has been taken."};
  const core::Json& slots = wheel["slots"];
  std::vector<int> weights;
  for (const core::Json& slot : slots.Items()) weights.push_back(slot["weight"].AsInt());
  const int slot = call.chance ? call.chance->WheelSlot(weights) : 0;
  const core::Decimal gold = slots[static_cast<std::size_t>(slot)]["gold"].AsDecimal();
  player.gold += gold;
  today.spins += 1;
  today.wheelProgress = std::min(today.wheelProgress + 1, wheel["chestEvery"].AsInt());
  RememberPrize(today, drawsUsed, isAwards, slot, gold);
  return {.data = RewardReply(gold, false, slot)};
}

}  // namespace backend
