// The backend's push channel. On every opening it asks for the request-signing secret and beats every
// five seconds; each message that arrives is broadcast as a WebScoketBroadcastEventArgs on the main
// thread. A connection that is lost is noticed by the next heartbeat, which starts a reconnect cycle, so
// the client keeps trying for as long as it lives.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Describe.h"
#include "core/Json.h"
#include "engine/task/Subscription.h"
#include "net/SigningSecret.h"
#include "net/WebScoketBase.h"

namespace engine {
class Input;
}

namespace framework {
class EventPool;
}

namespace net {

struct DynamicSignatureData {
  std::string android_id;
};
BOOST_DESCRIBE_STRUCT(DynamicSignatureData, (), (android_id))

/// Asks for the request-signing secret.
struct DynamicSignaturePacket {
  int type = 1000;
  int user_id = 0;
  DynamicSignatureData data;
  std::optional<std::string> token;
};
BOOST_DESCRIBE_STRUCT(DynamicSignaturePacket, (), (type, user_id, data, token))

struct HeartbeatData {
  int foreground = 1;
};
BOOST_DESCRIBE_STRUCT(HeartbeatData, (), (foreground))

struct HeartbeatPacket {
  int user_id = 0;
  std::optional<std::string> token;
  int type = 1001;
  HeartbeatData data;
};
BOOST_DESCRIBE_STRUCT(HeartbeatPacket, (), (user_id, token, type, data))

struct ExtraInfo {
  std::optional<core::Json> extra_params;  ///< An object.
  int notify_type = 0;
  std::optional<std::string> secret_key;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(ExtraInfo, (), (extra_params, notify_type, secret_key))

/// Every message that arrives: a reply to one of ours (1000, 1001) or a push.
struct OtherResponse {
  int code = 0;
  int msg_type = 0;
  std::optional<ExtraInfo> data;
  std::string msg;
  std::int64_t curr_timestamp = 0;
  std::int64_t zero_timestamp = 0;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(OtherResponse, (), (code, msg_type, data, msg, curr_timestamp, zero_timestamp))

/// A heartbeat reply whose data is a list; the client reads every message as an OtherResponse.
struct HeartbeatResponse {
  int code = 0;
  int msg_type = 0;
  std::vector<core::Json> data;
  std::string msg;
  std::int64_t curr_timestamp = 0;
  std::int64_t zero_timestamp = 0;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(HeartbeatResponse, (), (code, msg_type, data, msg, curr_timestamp, zero_timestamp))

/// Heartbeats every five seconds, reconnect attempts every three; tests shorten them.
struct KvWebSocketOptions : WebScoketBase::Options {
  std::chrono::milliseconds heartbeatInterval{5000};
};

class KvWebSocket final : public WebScoketBase {
 public:
  static constexpr int kDynamicSignatureType = 1000;
  static constexpr int kHeartbeatType = 1001;
  static constexpr std::chrono::milliseconds HeartbeatInterval{5000};
  static constexpr int kBufferLen = 2048;

  /// Who is logged in, as the packets carry it.
  struct Login {
    int userId = 0;
    std::optional<std::string> token;
    std::string androidId;
  };

  using Options = KvWebSocketOptions;

  /// The client of the logged-in player, for the address of the login reply: it signs in with the player
  /// data's user id and token, stores the secret into its login state, broadcasts into the framework's
  /// events, trusts the program's certificates and follows the app's focus. Main thread.
  /// The options' own certificates go before the program's.
  static std::shared_ptr<KvWebSocket> Create(std::string url, Options options = {});

  /// Pushes go into `events`, which the main thread dispatches; the secret goes into `secret`.
  KvWebSocket(std::string url, Login login, std::shared_ptr<SigningSecret> secret,
              std::shared_ptr<framework::EventPool> events, Options options = {});
  ~KvWebSocket() override;

  /// Whether the app has the focus; heartbeats tell the backend. Main thread.
  void OnApplicationFocus(bool hasFocus);
  bool IsForeground() const { return isForeground; }
  /// Follows the app's focus from now until the client is destroyed.
  void FollowFocus(engine::Input& input);

  /// Stops the heartbeat and the reconnect cycle and drops the connection; done when it returns.
  void DisconnectForced() override;

 private:
  void OnOpen() override;
  void OnClosed() override;
  void OnError() override;
  void OnReceivedBinary(std::string_view bytes) override;
  void OnReceiveString(std::string_view text) override;
  void OnClientReconnect() override;
  std::string Name() const override { return "KvWebSocket"; }

  void StartHeartbeat();
  void StopHeartbeat();
  void SendHeartbeat();
  void SendDynamicSignatureRequest();

  const Login m_Login;
  const std::shared_ptr<SigningSecret> m_Secret;
  const std::shared_ptr<framework::EventPool> m_Events;
  const std::chrono::milliseconds m_HeartbeatInterval;
  std::atomic<bool> isForeground = true;
  engine::Subscription m_FocusChange;

  // Socket thread only.
  HeartbeatPacket heartbeatPacket;
  /// Kept from the first design; each secret request builds a packet of its own.
  DynamicSignaturePacket dynamicSignaturePacket;
  std::optional<int> heartbeatTimer;
  bool isSendingHeartbeat = false;
};

}  // namespace net
