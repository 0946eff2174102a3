// What a level reports: a cleared level with its stars, and each change of a prop's count.
#include "backend/Api.h"
#include "backend/Economy.h"

namespace backend {
namespace {

constexpr int kMostStars = 3;

// With rewardGold at 10 and adMultiplier at 3, this gives 10 plain and 30 multiplied.
core::Decimal LevelGold(const core::Json& level, bool multiplied) {
  const core::Decimal gold = level["rewardGold"].AsDecimal();
  return multiplied ? gold * core::Decimal(level["adMultiplier"].AsInt()) : gold;
}

}  // namespace

ApiReply LevelClearReport(ApiCall& call) {
  CheckUserId(call);
  Player& player = call.player;
  const int level = IntParam(call.params, "user_level");
  const int stars = IntParam(call.params, "star_count");
  const int tiles = IntParam(call.params, "eliminate_elements");
  const int isAd = IntParam(call.params, "is_ad");
  if (stars < 1 || stars > kMostStars) throw WrongParams("The request's star_count must be 1 to 3.");
  if (tiles <= 0 || tiles % 2 != 0) throw WrongParams("The request's eliminate_elements must be even.");
  if (isAd != 0 && isAd != 1) throw WrongParams("The request's is_ad must be 0 or 1.");
  const core::Json& settings = call.economy["level"];
  // Built before the level is compared, so a repeated report gets the same data as the first. It
  // names the plain gold even when is_ad is 1; the multiplier enters only the credit below.
  ApiReply reply{.data = core::Json::Object({{"reward", GoldItem(LevelGold(settings, false))}})};
  // A report sent again after a refusal names the level just counted, and changes nothing more.
  if (level == player.level) {
    // A player on level 12 who reports 12 moves to 13. The same report again then matches level -
    // 1 and changes nothing, while 11 or 14 is refused.
    player.level += 1;
    player.stars += stars;
    player.gold += LevelGold(settings, isAd == 1);
    player.totalWins += 1;
    player.today.levelsCleared += 1;
    player.today.wins += 1;
    player.today.tilesMatched += tiles;
    // Comes after the counters, so the offer is decided on a player whose totals include this win.
    if (const auto push = OfferLuckyWithdrawOnWin(player, call)) reply.pushes.push_back(*push);
  } else if (level != player.level - 1) {
    throw WrongParams("The request's user_level is not the level being played.");
  }
  return reply;
}

ApiReply PropReport(ApiCall& call) {
  CheckUserId(call);
  Player& player = call.player;
  // The request gives a difference, not a total: -1 for a prop spent, 2 for two gained.
  const int prop = IntParam(call.params, "prop_id");
  const int change = IntParam(call.params, "prop_num");
  if (prop != kHintProp && prop != kShuffleProp)
    throw WrongParams("The request's prop_id must be 1002 or 1003.");
  if (change == 0) throw WrongParams("The request's prop_num must not be 0.");
  int& count = player.props[prop];
  // The count stops at 0: with 1 left, a change of -3 leaves 0, not -2.
  count = std::max(0, count + change);
  // The change is negative here, so subtracting it raises propsUsed.
  if (change < 0) player.today.propsUsed -= change;
  return {.data = core::Json::Object({{"prop", RewardItem(prop, core::Decimal(count), 2)}})};
}

}  // namespace backend
