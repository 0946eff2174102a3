/*
 * Builds the JSON tree from which the paths read their numbers, and the reward records they answer
 * with. LoadEconomy parses the built-in text, lays the overrides over it and checks the merged
 * tree against three lists of dotted paths. Paths such as the balloon and the big reward then
 * convert members without testing their kind first.
 */
#include "backend/Economy.h"

#include <string>

#include <fmt/core.h>

#include "backend/Player.h"

namespace backend {
namespace {

/// What the paths read, so that a broken economy stops the backend at its start and not at a request.
constexpr std::string_view kNumbers[] = {"newPlayer.gold",
                                         "balloon.perDay",
                                         "balloon.intervalSeconds",
                                         "balloon.gold",
                                         "wheel.perDay",
                                         "wheel.chestEvery",
                                         "wheel.chestGold",
                                         "bigReward.perDay",
                                         "bigReward.winsNeeded",
                                         "bigReward.baseGold",
                                         "bigReward.cells",
                                         "level.rewardGold",
                                         "level.secondsToStar",
                                         "level.comboSeconds",
                                         "level.reviveSeconds",
                                         "level.reviveOfferSeconds",
                                         "level.adMultiplier",
                                         "level.propsPerAd",
                                         "level.idleHintSeconds",
                                         "level.firstInterstitialLevel",
                                         "withdraw.exchange_rate",
                                         "withdraw.reviewSeconds",
                                         "inviteWithdraw.exchange_rate",
                                         "luckyWithdraw.payout_type",
                                         "luckyWithdraw.offerAfterWins",
                                         "invite.activeLevels",
                                         "invite.friendsPerDay"};
constexpr std::string_view kTexts[] = {
    "privacyUrl",         "interstitialPacing",     "invite.share_url",        "miniGames.minigame_url",
    "withdraw.area_code", "invite.currency_symbol", "inviteWithdraw.area_code"};
constexpr std::string_view kLists[] = {"cards",
                                       "balloon.nextGold",
                                       "wheel.slots",
                                       "miniGames.minigame_config_list",
                                       "withdraw.payout_type_config",
                                       "withdraw.withdraw_config",
                                       "inviteWithdraw.payout_type_config",
                                       "inviteWithdraw.withdraw_config",
                                       "luckyWithdraw.adSpaces",
                                       "luckyWithdraw.withdraw_config",
                                       "invite.invitation_rewards",
                                       "tasks.list",
                                       "tasks.chests"};

// Walks down one member for each part of the path: "wheel.slots" takes "wheel", then "slots"
// inside it. The result refers into the economy and must not outlive it.
const core::Json& At(const core::Json& economy, std::string_view path) {
  const core::Json* value = &economy;
  std::size_t start = 0;
  while (start <= path.size()) {
    // Without a further dot, find gives npos and min turns it into the path's length. For "cards"
    // dot is 5 and start becomes 6, which is past the size and ends the loop.
    const std::size_t dot = std::min(path.find('.', start), path.size());
    value = &(*value)[path.substr(start, dot - start)];
    start = dot + 1;
  }
  return *value;
}

// The kind to test comes as a pointer to a member function, so one helper serves numbers, texts
// and lists.
void Expect(const core::Json& economy, std::string_view path, bool (core::Json::*is)() const,
            const char* what) {
  if (!(At(economy, path).*is)()) {
    throw core::JsonError(fmt::format("The economy's {0} must be {1}.", path, what));
  }
}

}  // namespace

core::Json LoadEconomy(const core::Json& overrides) {
  core::Json economy = core::Json::Parse(BuiltInEconomyText());
  // Merged before the checks, so that an override which replaces a number by a text is caught too.
  // Null stands for no overrides.
  if (!overrides.IsNull()) economy.Merge(overrides);
  for (const std::string_view path : kNumbers) Expect(economy, path, &core::Json::IsNumber, "a number");
  for (const std::string_view path : kTexts) Expect(economy, path, &core::Json::IsString, "a text");
  for (const std::string_view path : kLists) Expect(economy, path, &core::Json::IsArray, "a list");
  // Has to follow the list checks, which prove that cards is a list but do not look at its items.
  for (const core::Json& stars : economy["cards"].Items()) {
    if (!stars.IsNumber()) throw core::JsonError("The economy's cards must be numbers of stars.");
  }
  return economy;
}

core::Json RewardItem(int id, const core::Decimal& num, int type) {
  return core::Json::Object({{"id", id}, {"num", num}, {"type", type}});
}

// Takes a Decimal so that fractions of gold can be paid; the balloon's whole numbers convert on
// the way in.
core::Json GoldItem(const core::Decimal& num) {
  return RewardItem(kGoldItem, num, 1);
}

}  // namespace backend
