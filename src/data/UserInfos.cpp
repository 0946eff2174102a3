/*
 * Keeps the player's record in memory and applies changes to it. Login, ParseGuideId and
 * SetPropInitCount put in starting values, and rewards are then added on top by type. Changes to
 * the gold and invitation balances also fire an event with this object as the sender, while
 * changes to props and guides are silent, so their readers must ask again.
 */
#include "data/UserInfos.h"

#include <algorithm>
#include <charconv>

#include "app/events/GlobalNotifyGoldUpdateEventArgs.h"
#include "app/events/NotifyUpdateInviteAmountEventArgs.h"
#include "core/Log.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"

namespace data {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Accepts only a whole integer, apart from blanks around it: " 12 " gives 12, while "12x" stops
// short of the end and gives nothing, as does a number too large for int.
std::optional<int> ReadInt(std::string_view text) {
  text = Trimmed(text);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Without an event component only the event is left out; the caller's change to the balance
// stands.
template <class Event>
void Tell(UserInfos* sender) {
  if (auto* events = framework::Framework::Find<framework::EventComponent>()) {
    events->Fire(sender, Event::Create(sender));
  }
}

}  // namespace

void UserInfos::Login(int userId, std::string userName, bool isFirstLogin, std::string inviteCode,
                      bool hasFilledInInviteCode) {
  UserID = userId;
  UserName = std::move(userName);
  IsFirstLogin = isFirstLogin;
  InviteCode = std::move(inviteCode);
  IsHasFillInInviteCode = hasFilledInInviteCode;
}

void UserInfos::ParseGuideId(std::string_view text) {
  if (text.empty()) return;
  std::size_t start = 0;
  // With `<=`, a text ending in ';' gives one last empty part, which is skipped without a warning.
  // The last part sets start to size + 1, which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = Trimmed(text.substr(start, end - start));
    start = end + 1;
    if (part.empty()) continue;
    const std::size_t colon = part.find(':');
    const std::optional<int> id =
        colon == std::string_view::npos ? std::nullopt : ReadInt(part.substr(0, colon));
    const std::optional<int> state = id ? ReadInt(part.substr(colon + 1)) : std::nullopt;
    if (!state) {
      core::Log::Warning("Guide state \"{0}\" is not an id and a state; it is skipped", part);
      continue;
    }
    SetGuideState(*id, *state);
  }
  // The order of the text decides, not the size of the ids: "201:1;101:0;301:0" gives 101. GuideId
  // becomes 0 when every guide is done.
  const auto pending = std::find_if(GuideState.begin(), GuideState.end(),
                                    [](const auto& entry) { return entry.second != kGuideDone; });
  GuideId = pending == GuideState.end() ? 0 : pending->first;
}

std::optional<int> UserInfos::GetGuideState(int id) const {
  for (const auto& [guide, state] : GuideState) {
    if (guide == id) return state;
  }
  return std::nullopt;
}

bool UserInfos::IsGuideDone(int id) const {
  return GetGuideState(id).value_or(kGuideDone) == kGuideDone;
}

void UserInfos::SetGuideState(int id, int state) {
  // An id stays unique in the list: "101:0;101:1" leaves one entry, with state 1.
  for (auto& [guide, stored] : GuideState) {
    if (guide == id) {
      stored = state;
      return;
    }
  }
  GuideState.emplace_back(id, state);
}

void UserInfos::AddUserRewardInfo(const RewardItem& item) {
  if (item.type == RewardItem::kGoldType) {
    UpdateUserCoin(item.num);
  } else if (item.type == RewardItem::kPropType) {
    const int added = item.num.ToInt();
    const auto found = PropDictionary.find(item.id);
    // Added as long long so that the sum cannot overflow before the bound applies. With propMax
    // 99, a count of 98 plus 5 makes 103 and is stored as 99.
    const long long count = static_cast<long long>(found == PropDictionary.end() ? 0 : found->second) + added;
    PropDictionary[item.id] = static_cast<int>(std::min<long long>(count, propMax));
  }
}

void UserInfos::AddUserRewardInfo(const std::vector<RewardItem>& items) {
  // Every gold item fires its own event, so a list with two of them notifies twice.
  for (const RewardItem& item : items) AddUserRewardInfo(item);
}

void UserInfos::UpdateUserCoin(const core::Decimal& amount) {
  GoldRewards.num += amount;
  Tell<app::GlobalNotifyGoldUpdateEventArgs>(this);
}

int UserInfos::GetPropCount(int propId) const {
  const auto found = PropDictionary.find(propId);
  return found == PropDictionary.end() ? 0 : found->second;
}

void UserInfos::SetPropInitCount(const std::vector<RewardItem>& items, int maximum) {
  // AddUserRewardInfo uses this bound too. It starts at 0, so credits made before this call cannot
  // lift a count above 0.
  propMax = maximum;
  // Props missing from the list keep their counts, and the last entry wins for a repeated id.
  for (const RewardItem& item : items) PropDictionary[item.id] = std::min(item.num.ToInt(), propMax);
}

void UserInfos::UpdateInviteWithdrawAmount(const core::Decimal& amount) {
  if (!InviteWithdrawAmount) return;
  // The amount is a difference, not a new total: 5 on a balance of 20 gives 25.
  InviteWithdrawAmount->num += amount;
  Tell<app::NotifyUpdateInviteAmountEventArgs>(this);
}

}  // namespace data
