// The push channel: WebSocket on the API's port, at "/socket". The client sends JSON text messages of
// type 1000 (asks for a signing secret) and 1001 (heartbeat), each with its user id and token; the backend
// answers each one, and pushes notices to a player's sockets. A socket belongs to the player whose valid
// token it has shown.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"

namespace backend {

class PushSocket;
class PlayerStore;

inline constexpr std::string_view kSocketPath = "socket";
inline constexpr int kSecretMessage = 1000;
inline constexpr int kHeartbeatMessage = 1001;
/// The `msg_type` of a notice that the backend starts.
inline constexpr int kNoticeMessage = 2000;
inline constexpr int kGoldNotice = 1;
inline constexpr int kInviteBalanceNotice = 3;
inline constexpr int kLuckyWithdrawNotice = 6;
/// A socket message whose token is not in force.
inline constexpr int kSocketNotLoggedIn = 401;

/// Not locked: the backend holds its own lock around it.
class PushChannel {
 public:
  /// The latest messages received are kept, at most so many.
  static constexpr std::size_t kKept = 1000;

  explicit PushChannel(bool recording) : m_Recording(recording) {}

  void Opened(const std::shared_ptr<PushSocket>& socket);
  void Closed(const std::shared_ptr<PushSocket>& socket);
  /// Answers the message on its socket. A message that can't be read is logged and left unanswered.
  void Received(const std::shared_ptr<PushSocket>& socket, const std::string& text, PlayerStore& store,
                std::int64_t now);

  /// Sends a notice to every socket of the player.
  void Notify(int userId, int notifyType, const core::Json& extraParams, std::int64_t now);
  void SendToAll(const std::string& text);
  void CutAll();
  /// Forgets every socket, for a backend that stops.
  void Clear() { m_Sockets.clear(); }
  /// The sockets that have shown a valid token.
  int Count() const;

  std::vector<std::string> Messages() const { return {m_Messages.begin(), m_Messages.end()}; }
  void Forget() { m_Messages.clear(); }

  /// The envelope of everything the backend sends on a socket.
  static core::Json Message(int code, int messageType, core::Json data, const std::string& msg,
                            std::int64_t now);

 private:
  struct Entry {
    std::shared_ptr<PushSocket> socket;
    /// 0 until the socket shows a valid token.
    int userId = 0;
  };

  Entry* Find(const std::shared_ptr<PushSocket>& socket);

  bool m_Recording;
  std::vector<Entry> m_Sockets;
  std::deque<std::string> m_Messages;
};

}  // namespace backend
