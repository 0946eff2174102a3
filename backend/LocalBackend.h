// The stand-in for the operator's server, running on a thread of its own, with the controls that tests use.
// docs/protocol.md describes what it speaks. Paths are written as the game writes them: "prop/report".
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/Options.h"
#include "backend/Player.h"
#include "core/Json.h"

namespace backend {

struct ReceivedRequest {
  std::string path;
  /// Names in lower case.
  std::map<std::string, std::string> headers;
  std::string body;
  /// The body that was answered; empty when there was none.
  std::string reply;

  /// The body's "params" object.
  core::Json Params() const;
};

/// Every method may be called from any thread, but not from a function handed to the backend.
class LocalBackend {
 public:
  /// As `times`: until ClearFaults.
  static constexpr int kAlways = -1;
  /// As `userId`: the player who logged in last.
  static constexpr int kLatestPlayer = 0;

  /// Starts listening; throws std::exception when the port, the database or the economy is unusable.
  explicit LocalBackend(Options options = {});
  ~LocalBackend();

  /// Closes the port and every connection.
  void Stop();
  /// Listens again on the same port.
  void Start();
  int Port() const;
  /// For example "http://127.0.0.1:40123".
  std::string Address() const;

  // Time, in Unix seconds. It keeps following the clock of the options; a day ends at midnight (UTC).

  std::int64_t Now() const;
  void SetTime(std::int64_t unixSeconds);
  void AdvanceTime(std::int64_t seconds);
  /// Moves forward to the next moment at which so many seconds of a day are left.
  void SetSecondsLeftToday(int seconds);

  // Faults, for the next `times` requests to a path. Those of one path apply in the order they were given.
  // A path that ends with "/" covers every path under it: "resources/" for all downloads.

  /// These four leave the player untouched.
  void Refuse(const std::string& path, int code, const std::string& message, int times = kAlways);
  /// Answers HTTP 500, which the client counts as a transport failure.
  void Fail(const std::string& path, int times = kAlways);
  /// Never answers; the connection stays open until Stop.
  void Stall(const std::string& path, int times = kAlways);
  void Answer(const std::string& path, const std::string& body, int times = kAlways);

  /// These four carry the request out. `edit` gets the whole reply: `reply.At("data").Set("x", 1)`.
  void Rewrite(const std::string& path, std::function<void(core::Json& reply)> edit, int times = kAlways);
  /// Answers HTTP 500 all the same.
  void LoseReply(const std::string& path, int times = kAlways);
  /// Answers after so much real time.
  void Delay(const std::string& path, int milliseconds, int times = kAlways);
  /// Answers when ReleaseHeld is called.
  void Hold(const std::string& path, int times = kAlways);
  void ReleaseHeld();
  void ClearFaults();

  // The push channel.

  /// Only sends: the player's balances stay as they are.
  void Push(int notifyType, const core::Json& extraParams, int userId = kLatestPlayer);
  /// Sends any text on every socket that has shown a valid token.
  void SendToSockets(const std::string& text);
  /// Drops every socket without a closing handshake.
  void CutSockets();
  /// The open sockets that have shown a valid token.
  int SocketCount() const;

  // What has arrived, oldest first: the latest thousand requests.

  /// All requests, or those to one path.
  std::vector<ReceivedRequest> Requests(const std::string& path = {}) const;
  std::vector<std::string> SocketMessages() const;
  void ForgetTraffic();

  // Players. An unknown id throws.

  Player GetPlayer(int userId = kLatestPlayer) const;
  /// The client is not told.
  void EditPlayer(const std::function<void(Player&)>& edit, int userId = kLatestPlayer);
  /// Runs on every player who is created by a login from now on.
  void PresetNewPlayers(std::function<void(Player&)> edit);
  /// Creates a player without a device, for example one whose invitation code is to be entered.
  Player AddPlayer();
  /// A new player enters this player's invitation code, which credits and pushes the reward.
  void AddFriend(int userId = kLatestPlayer);

  /// These three change the player and send the push.
  void GrantGold(int amount, int userId = kLatestPlayer);
  void GrantInviteBalance(int amount, int userId = kLatestPlayer);
  void OfferLuckyWithdraw(int userId = kLatestPlayer);

  /// The slot, from 0, of the next spin.
  void ForceWheelSlot(int slot);
  /// What the version check announces; `types` 1 forces the update.
  void OfferAppUpdate(int types, const std::string& content, const std::string& downloadUrl);

 private:
  struct State;

  std::unique_ptr<State> m_State;
};

}  // namespace backend
