// The signed paths of the API: what each needs of its request and how it answers. The pipeline in
// LocalBackend.cpp has read the body, checked the token and the signature, and rolled the player's day
// over before a path's function runs; the function checks its own params.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "backend/Player.h"
#include "core/Json.h"

namespace backend {

class PlayerStore;

inline constexpr std::string_view kLoginPath = "login/device_login";

/// The params do not fit the path: the request is refused with this message, and nothing changes.
class WrongParams : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ApiReply {
  int code = 0;
  core::Json data;
  std::string msg;
};

struct ApiCall {
  const core::Json& params;
  Player& player;
  std::int64_t now = 0;
  const core::Json& economy;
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
ApiReply WebViewConfig(ApiCall& call);
ApiReply WithdrawConfig(ApiCall& call);

ApiReply FeatureReport(ApiCall& call);
ApiReply AdvertisingIdReport(ApiCall& call);
ApiReply CardCollection(ApiCall& call);

ApiReply GuideReportProgress(ApiCall& call);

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
