// The player as the backend knows them: id and name, balances, props, guide progress and a few flags. The
// device login fills it on every start; replies, credits and pushes keep it current; every screen reads it.
// Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Decimal.h"
#include "data/RewardItem.h"

namespace data {

class UserInfos {
 public:
  /// The first-level tutorial and the withdraw screen's guide.
  static constexpr int kFirstLevelGuide = 101;
  static constexpr int kWithdrawGuide = 201;
  static constexpr int kGuideDone = 1;

  void Login(int userId, std::string userName, bool isFirstLogin, std::string inviteCode,
             bool hasFilledInInviteCode);
  /// Only 1 allows offering the store review.
  void SetReviewed(int value) { IsReviewed = value == 1; }
  void SetReMainingTime(int seconds) { ReMainingTime = seconds; }
  void SetGolds(const RewardItem& gold) { GoldRewards = gold; }
  void SetGuideId(int id) { GuideId = id; }
  void SetInviteWithdrawAmount(const RewardItem& amount) { InviteWithdrawAmount = amount; }
  void SetFillInInviteCodeSuccess() { IsHasFillInInviteCode = true; }

  /// Reads the login's "id:state;id:state" text into GuideState, then points GuideId at the first guide
  /// not done. A part that is not two integers is skipped with a warning; an empty text changes nothing.
  void ParseGuideId(std::string_view text);
  /// The state of a guide, or none when the login did not name it.
  std::optional<int> GetGuideState(int id) const;
  /// A guide the login did not name counts as done: nothing is left to show for it.
  bool IsGuideDone(int id) const;
  /// Adds the guide or replaces its state, keeping the order in which guides were first named.
  void SetGuideState(int id, int state);

  /// Gold goes to the balance, props to their counts (held to propMax, with no lower bound, so that a
  /// prop is spent with -1); other types are ignored.
  void AddUserRewardInfo(const RewardItem& item);
  void AddUserRewardInfo(const std::vector<RewardItem>& items);
  /// Every gold credit of the game comes through here; it tells the screens.
  void UpdateUserCoin(const core::Decimal& amount);

  /// 0 for a prop never stored.
  int GetPropCount(int propId) const;
  /// Sets the bound, then each item's count, held to it.
  void SetPropInitCount(const std::vector<RewardItem>& items, int maximum);

  /// Nothing happens until the invitation balance is known.
  void UpdateInviteWithdrawAmount(const RewardItem& amount) { UpdateInviteWithdrawAmount(amount.num); }
  void UpdateInviteWithdrawAmount(const core::Decimal& amount);

  int UserID = 0;
  bool IsReviewed = false;
  int ReMainingTime = 0;
  RewardItem GoldRewards;
  std::optional<RewardItem> InviteWithdrawAmount;
  std::string UserName;
  std::string InviteCode;
  bool IsFirstLogin = false;
  std::map<int, int> PropDictionary;
  int propMax = 0;
  int GuideId = 0;
  /// Guide id to state, in the order the ids were first named.
  std::vector<std::pair<int, int>> GuideState;
  bool IsHasFillInInviteCode = false;
};

}  // namespace data
