// Everything the backend knows of one player. Times are Unix seconds. The database keeps these records as
// JSON (backend/PlayerRecord.h); one kept by an older backend reads with defaults for the fields it lacks.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Decimal.h"
#include "core/Describe.h"
#include "core/Json.h"

namespace backend {

inline constexpr int kGoldItem = 10001;
inline constexpr int kHintProp = 1002;
inline constexpr int kShuffleProp = 1003;

inline constexpr int kFirstLevelGuide = 101;
inline constexpr int kWithdrawGuide = 201;

inline constexpr int kPayPal = 32;
inline constexpr int kPix = 33;
inline constexpr int kPagbank = 34;

inline constexpr int kCpfAccount = 60;
inline constexpr int kPhoneAccount = 61;
inline constexpr int kEmailAccount = 62;

enum class TaskType { ClearLevels = 1, SpinWheel = 2, MatchTiles = 3, UseProps = 4 };
enum class Wallet { Invitation = 0, Gold = 1 };
enum class OrderStatus { Paid = 74, Failed = 75, InReview = 78 };
enum class FailureReason { None = 0, InvalidAccount = 1, RejectedByProvider = 2, InReview = 3 };

/// What starts again at midnight (UTC).
struct Today {
  /// Days since 1970.
  int day = 0;
  bool loggedIn = false;
  /// The wheel has yet to tell the client that the day changed.
  bool unannounced = false;
  int levelsCleared = 0;
  int tilesMatched = 0;
  int propsUsed = 0;
  int spins = 0;
  /// Spins counted towards the wheel's chest.
  int wheelProgress = 0;
  /// The wheel's last payment, by the spin count it was asked with and whether it was the chest: a request
  /// sent again because its answer was lost gets the same answer, and is paid once.
  int lastPrizeDraws = -1;
  int lastPrizeAwards = 0;
  int lastPrizeSlot = 0;
  core::Decimal lastPrizeGold;
  /// Wins not yet spent on a big reward.
  int wins = 0;
  int bigRewards = 0;
  int balloons = 0;
  int miniGameTurns = 0;
  int miniGameSeconds = 0;
  int orders = 0;
  int taskStars = 0;
  /// Task ids, and chest stages from 1.
  std::vector<int> collectedTasks;
  std::vector<int> openedChests;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};

struct PayoutAccount {
  int type = 0;
  std::string account;
  std::string cpf;

  bool operator==(const PayoutAccount&) const = default;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};

struct Kyc {
  std::string name;
  std::string phone;
  std::string email;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};

struct Order {
  int id = 0;
  Wallet wallet = Wallet::Gold;
  int method = kPayPal;
  PayoutAccount account;
  std::optional<Kyc> kyc;
  core::Decimal amount;
  /// What the wallet paid; it is given back if the order fails.
  int price = 0;
  std::int64_t createdAt = 0;
  OrderStatus status = OrderStatus::InReview;
  FailureReason reason = FailureReason::InReview;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};

struct LuckyOffer {
  /// The offer is on until then.
  std::int64_t endsAt = 0;
  std::vector<int> adSpacesDone;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};

/// Someone who entered this player's invitation code.
struct Friend {
  int id = 0;
  std::int64_t joinedAt = 0;
  /// The friend has played far enough for the second reward.
  bool active = false;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};

/// The last accepted request of a path whose every request changes the player, and its answer: the same
/// request sent again (its answer was lost on the way, and the client resends it with the nonce it first
/// had) is answered alike and changes nothing more.
struct AnsweredRequest {
  std::string nonce;
  core::Json params;
  core::Json data;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};

/// A signing secret in force. It is worked out from the token and this salt, so no secret is stored.
struct SecretSalt {
  /// Empty stands for the fallback secret.
  std::string salt;
  /// Set once the client has used a newer secret.
  std::optional<std::int64_t> expiresAt;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};

struct Session {
  std::string tokenHash;
  /// Oldest first.
  std::vector<SecretSalt> secrets;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};

struct Player {
  int id = 0;
  /// The device id that logs in as this player; empty for one made without a device.
  std::string device;
  std::string name;
  std::string inviteCode;
  Session session;

  core::Decimal gold;
  /// The level to play next.
  int level = 1;
  int stars = 0;
  /// Count by prop id.
  std::map<int, int> props;
  std::vector<int> guidesDone;
  int card = 1;
  int cardProgress = 0;
  int nextBalloonGold = 0;
  int totalWins = 0;
  bool ratingDue = false;
  bool rated = false;
  Today today;
  /// By path.
  std::map<std::string, AnsweredRequest> answered;

  /// The inviter's id, or 0.
  int invitedBy = 0;
  core::Decimal inviteBalance;
  core::Decimal inviteEarnings;
  std::vector<Friend> friends;

  /// Oldest first.
  std::vector<Order> orders;
  int lastOrderId = 0;
  /// By payout method: the account that a paid order went to.
  std::map<int, PayoutAccount> confirmedAccounts;
  std::optional<Kyc> confirmedKyc;
  LuckyOffer lucky;
  /// Lucky offers redeemed so far: a later offer reads as a second chance.
  int luckyRedeemed = 0;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};

}  // namespace backend
