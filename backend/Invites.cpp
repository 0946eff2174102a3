// Invitations: the player's balance and friends, a friend's code entered once, and the income that waits
// for a friend to play far enough. Entering a code credits the inviter at once and pushes the new amount
// to them; the second reward lands when the friend has cleared enough levels.
#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "backend/Api.h"
#include "backend/DayRollover.h"
#include "backend/Economy.h"
#include "backend/Envelope.h"
#include "backend/PlayerStore.h"
#include "backend/PushChannel.h"

namespace backend {
namespace {

// The refusals in AcceptInvite and InviteOnTheWay spell out 7 and 100 in their texts, so a change
// to either constant needs one there too.
constexpr std::size_t kCodeLength = 7;
constexpr int kLongestPage = 100;

// Index 0 is what BindInvitation pays at once, index 1 what SettleFriends pays later. An entry
// that is not a number yields a default Decimal.
core::Decimal Reward(const core::Json& economy, std::size_t index) {
  const core::Json& reward = economy["invite"]["invitation_rewards"][index];
  return reward.IsNumber() ? reward.AsDecimal() : core::Decimal();
}

/// Credits the second reward of every friend who has played far enough since the last look.
void SettleFriends(Player& player, const ApiCall& call) {
  if (!call.store) return;
  const int levels = call.economy["invite"]["activeLevels"].AsInt();
  for (Friend& friendRecord : player.friends) {
    if (friendRecord.active) continue;
    const std::optional<Player> found = call.store->Find(friendRecord.id);
    // The level in the record is the one being played, so level - 1 are cleared. With activeLevels
    // at 10, a friend on level 10 has cleared 9 and still waits; on level 11 the reward lands. A
    // friend whose record is not found keeps waiting.
    if (!found || found->level - 1 < levels) continue;
    // The flag and the credit sit in the same player record, so they are saved or lost together.
    // If the calling request is refused, neither is kept and the next look settles the friend
    // again.
    friendRecord.active = true;
    const core::Decimal reward = Reward(call.economy, 1);
    player.inviteBalance += reward;
    player.inviteEarnings += reward;
  }
}

int FriendsJoinedToday(const Player& player, std::int64_t now) {
  const std::int64_t start = StartOfDay(now);
  return static_cast<int>(std::count_if(player.friends.begin(), player.friends.end(),
                                        [start](const Friend& f) { return f.joinedAt >= start; }));
}

}  // namespace

// Changes both records in memory and leaves saving to the caller. Every check comes before the
// first change, so a refusal, which is the returned text, leaves both players as they were.
std::optional<std::string> BindInvitation(Player& player, Player& inviter, std::int64_t now,
                                          const core::Json& economy) {
  if (player.invitedBy != 0) return "You have already entered a friend's code.";
  // AcceptInvite loads the inviter as a separate copy. With one's own code there would be two
  // copies of one record, and the later save would overwrite the earlier.
  if (inviter.id == player.id) return "That is your own code: share it with a friend.";
  // With friendsPerDay at 5, four friends since the start of the day let a fifth in, and the sixth
  // is refused.
  if (FriendsJoinedToday(inviter, now) >= economy["invite"]["friendsPerDay"].AsInt()) {
    return "This code has been used as often as it may be today. Try again tomorrow.";
  }
  player.invitedBy = inviter.id;
  inviter.friends.push_back({.id = player.id, .joinedAt = now});
  const core::Decimal reward = Reward(economy, 0);
  inviter.inviteBalance += reward;
  inviter.inviteEarnings += reward;
  return std::nullopt;
}

ApiReply InviteUserInfo(ApiCall& call) {
  CheckUserId(call);
  Player& player = call.player;
  SettleFriends(player, call);
  // Counted after SettleFriends, so a friend just paid is in the balance and no longer on the way.
  // Three friends waiting for 2 each make 6.
  const auto pending = static_cast<int>(
      std::count_if(player.friends.begin(), player.friends.end(), [](const Friend& f) { return !f.active; }));
  const core::Decimal onTheWay = Reward(call.economy, 1) * core::Decimal(pending);
  return {.data = core::Json::Object({{"balance", GoldItem(player.inviteBalance)},
                                      {"friends_invited", static_cast<int>(player.friends.size())},
                                      {"on_the_way", GoldItem(onTheWay)},
                                      {"total_revenue", GoldItem(player.inviteEarnings)},
                                      {"currency_symbol", call.economy["invite"]["currency_symbol"]}})};
}

ApiReply AcceptInvite(ApiCall& call) {
  CheckUserId(call);
  std::string code = TextParam(call.params, "invite_code");
  if (code.size() != kCodeLength) throw WrongParams("An invitation code has 7 characters.");
  // Lets a code typed in lower case match. The unsigned char matters because std::toupper is
  // undefined for negative values.
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
  if (!call.store) throw std::logic_error("Binding an invitation needs the player store.");
  std::optional<Player> inviter = call.store->FindByInviteCode(code);
  if (!inviter) return {.code = kNotDue, .msg = "No player has this invitation code."};
  if (const auto refusal = BindInvitation(call.player, *inviter, call.now, call.economy)) {
    return {.code = kNotDue, .msg = *refusal};
  }
  // CallSignedPath saves only the calling player, so the inviter must be saved here, inside the
  // same transaction.
  call.store->Save(*inviter);
  ApiReply reply{.data = core::Json::Object()};
  reply.pushes.push_back({.userId = inviter->id,
                          .notifyType = kInviteBalanceNotice,
                          .extraParams = core::Json::Object({{"banknote", Reward(call.economy, 0)}})});
  return reply;
}

ApiReply InviteOnTheWay(ApiCall& call) {
  CheckUserId(call);
  Player& player = call.player;
  SettleFriends(player, call);
  const int page = IntParam(call.params, "page");
  const int pageSize = IntParam(call.params, "page_size");
  if (page < 1) throw WrongParams("Pages count from 1.");
  if (pageSize < 1 || pageSize > kLongestPage) throw WrongParams("The page_size must be 1 to 100.");
  std::vector<const Friend*> waiting;
  // BindInvitation appends new friends, so walking backwards lists the newest first. The pointers
  // stay valid because the friends list does not change after this.
  for (auto it = player.friends.rbegin(); it != player.friends.rend(); ++it) {
    if (!it->active) waiting.push_back(&*it);
  }
  core::Json income = core::Json::Array();
  // Page 2 with a page_size of 20 starts at index 20 and ends before 40. The casts come before the
  // product so that a large page does not overflow int. A page past the end gives an empty list,
  // while count still tells how many wait.
  const std::size_t first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(pageSize);
  for (std::size_t i = first; i < waiting.size() && i < first + static_cast<std::size_t>(pageSize); ++i) {
    income.Add(core::Json::Object({{"comment", waiting[i]->id},
                                   {"date", waiting[i]->joinedAt},
                                   {"reward", GoldItem(Reward(call.economy, 1))}}));
  }
  return {.data = core::Json::Object({{"count", static_cast<int>(waiting.size())},
                                      {"income_list", std::move(income)},
                                      {"page", page},
                                      {"page_size", pageSize}})};
}

}  // namespace backend
