// The signed paths of the API: what each needs of its request and how it answers. The pipeline in
// LocalBackend.cpp has read the body, checked the token and the signature, rolled the player's day over
// and answered a resend (backend/Resends.h) before a path's function runs; the function checks its own
// params.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Player.h"
#include "core/Json.h"

namespace backend {

class Chance;
class PlayerStore;

inline constexpr std::string_view kLoginPath = "login/device_login";

/// The params do not fit the path: the request is refused with this message, and nothing changes.
class WrongParams : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A notice for a player's push channel, sent once the request has landed.
struct ApiPush {
  int userId = 0;
  int notifyType = 0;
  core::Json extraParams;
};

struct ApiReply {
  int code = 0;
  core::Json data;
  std::string msg;
  std::vector<ApiPush> pushes;
};

struct ApiCall {
  const core::Json& params;
  Player& player;
  std::int64_t now = 0;
  const core::Json& economy;
  /// Where the paths that draw a reward take their chance.
  Chance* chance = nullptr;
  /// The other players, for a path that touches two; saved with the request.
  PlayerStore* store = nullptr;
  /// The scheme and address that the client reached, as "http://127.0.0.1:40123".
  std::string origin;
};

using PathFunction = std::function<ApiReply(ApiCall& call)>;

/// Every signed path but the login, by path.
const std::map<std::string, PathFunction, std::less<>>& SignedPaths();

/// The param as a whole number, or WrongParams.
int IntParam(const core::Json& params, std::string_view name);
std::string TextParam(const core::Json& params, std::string_view name);
/// WrongParams unless "user_id" names the player whose token came with the request.
void CheckUserId(const ApiCall& call);

// The paths, one file each group.

ApiReply LevelInfo(ApiCall& call);
ApiReply InviteConfig(ApiCall& call);

ApiReply FeatureReport(ApiCall& call);
ApiReply AdvertisingIdReport(ApiCall& call);
ApiReply CardCollection(ApiCall& call);

ApiReply LevelClearReport(ApiCall& call);
ApiReply PropReport(ApiCall& call);
ApiReply PraiseInfo(ApiCall& call);
ApiReply Praise(ApiCall& call);
ApiReply WheelConfig(ApiCall& call);
ApiReply WheelReward(ApiCall& call);
ApiReply BigRewardInfo(ApiCall& call);
ApiReply BigRewardReport(ApiCall& call);
ApiReply BalloonReward(ApiCall& call);
ApiReply DailyTaskInfo(ApiCall& call);
ApiReply DailyTaskAward(ApiCall& call);
ApiReply DailyBoxAward(ApiCall& call);

ApiReply InviteUserInfo(ApiCall& call);
ApiReply AcceptInvite(ApiCall& call);
ApiReply InviteOnTheWay(ApiCall& call);
/// The player enters the inviter's code: both change, and the inviter is credited. Answers why it is
/// refused, or none.
std::optional<std::string> BindInvitation(Player& player, Player& inviter, std::int64_t now,
                                          const core::Json& economy);
ApiReply GuideReportProgress(ApiCall& call);

// Cash-out, for the gold and for the invitation balance, and the lucky offer.
ApiReply WithdrawConfig(ApiCall& call);
ApiReply InviteWithdrawConfig(ApiCall& call);
ApiReply WithdrawCreateOrder(ApiCall& call);
ApiReply InviteWithdrawCreateOrder(ApiCall& call);
ApiReply WithdrawQueryOrder(ApiCall& call);
ApiReply InviteWithdrawQueryOrder(ApiCall& call);
ApiReply LuckyWithdraw(ApiCall& call);
/// Puts the lucky offer on until the day ends, and answers the push that tells the player.
ApiPush StartLuckyOffer(Player& player, std::int64_t now);
/// The offer that a player's first wins earn, once: the push for the win that reaches the economy's
/// luckyWithdraw.offerAfterWins while no offer was ever made, else none.
std::optional<ApiPush> OfferLuckyWithdrawOnWin(Player& player, const ApiCall& call);

// The mini-games.
ApiReply WebViewConfig(ApiCall& call);
ApiReply WebViewAward(ApiCall& call);
ApiReply WebViewTime(ApiCall& call);
/// Where the mini-games' page is served, and the page.
inline constexpr std::string_view kMiniGamePagePath = "minigames/";
std::string MiniGamePage();

struct LoginSetting {
  std::int64_t now = 0;
  const core::Json& economy;
  /// The push channel's address, handed to the client.
  std::string socketAddress;
  /// Runs on a player made by this login.
  const std::function<void(Player&)>& preset;
};

/// A player as the economy starts one.
Player NewPlayer(const std::string& device, const core::Json& economy);

/// Finds the device's player or makes one, and opens a new session.
ApiReply DeviceLogin(const core::Json& params, PlayerStore& store, const LoginSetting& setting, int& userId);

}  // namespace backend
