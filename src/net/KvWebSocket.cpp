#include "net/KvWebSocket.h"

#include <exception>
#include <utility>

#include "core/Log.h"
#include "core/Record.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/event/EventPool.h"
#include "net/GameRequestContext.h"
#include "net/WebScoketBroadcastEventArgs.h"

namespace net {
namespace {

/// None for a text that is not a message of the channel.
std::optional<OtherResponse> ReadMessage(std::string_view text, std::string& problem) {
  try {
    core::Json json = core::Json::Parse(text);
    // A reply without parameters may carry an empty list where the object would be.
    if (const core::Json* data = json.Find("data"); data && !data->IsObject()) json.Remove("data");
    auto message = core::FromJson<OtherResponse>(json);
    if (message.data && message.data->extra_params && !message.data->extra_params->IsObject()) {
      throw core::JsonError("data.extra_params: expected an object");
    }
    return message;
  } catch (const core::JsonError& error) {
    problem = error.what();
    return std::nullopt;
  }
}

}  // namespace

std::shared_ptr<KvWebSocket> KvWebSocket::Create(std::string url, Options options) {
  auto& player = data::DataUserInfoManager::Instance();
  if (options.caFile.empty()) options.caFile = framework::Framework::Options().caFile;
  auto socket = std::make_shared<KvWebSocket>(
      std::move(url), Login{player.User().UserID, player.Config().Token, GameRequestContext::AndroidId()},
      player.Config().dynamicSignature, framework::Events().Pool(), options);
  socket->FollowFocus(engine::Engine::Current().GetInput());
  return socket;
}

KvWebSocket::KvWebSocket(std::string url, Login login, std::shared_ptr<SigningSecret> secret,
                         std::shared_ptr<framework::EventPool> events, Options options)
    : WebScoketBase(std::move(url), options),
      m_Login(std::move(login)),
      m_Secret(std::move(secret)),
      m_Events(std::move(events)),
      m_HeartbeatInterval(options.heartbeatInterval) {
  heartbeatPacket.user_id = m_Login.userId;
  heartbeatPacket.token = m_Login.token;
  heartbeatPacket.data.foreground = 1;
}

KvWebSocket::~KvWebSocket() {
  // The socket's thread calls into this object: it ends before any member does.
  Shutdown();
}

void KvWebSocket::OnApplicationFocus(bool hasFocus) {
  isForeground = hasFocus;
}

void KvWebSocket::FollowFocus(engine::Input& input) {
  m_FocusChange = input.OnFocusChanged([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

void KvWebSocket::DisconnectForced() {
  RunOnSocketThread([this] { StopHeartbeat(); });
  WebScoketBase::DisconnectForced();
}

void KvWebSocket::OnOpen() {
  core::Log::Info("webscoket connect callback");
  StartHeartbeat();
  SendDynamicSignatureRequest();
}

void KvWebSocket::OnClosed() {
  core::Log::Info("webscoket connect closed");
}

void KvWebSocket::OnError() {
  core::Log::Error("webscoket connect error");
  StopHeartbeat();
}

void KvWebSocket::OnReceivedBinary(std::string_view /*bytes*/) {
  core::Log::Info("webscoket received binary");
}

void KvWebSocket::OnClientReconnect() {
  if (!isSendingHeartbeat && IsOpen()) StartHeartbeat();
}

void KvWebSocket::OnReceiveString(std::string_view text) {
  std::string problem;
  const std::optional<OtherResponse> message = ReadMessage(text, problem);
  if (!message) {
    core::Log::Error("webscoket message skipped, it can't be read: {0}", problem);
    return;
  }
  if (message->msg_type == kDynamicSignatureType && message->code == 0) {
    // A reply without a secret leaves the one in force.
    if (message->data && message->data->secret_key) m_Secret->Set(*message->data->secret_key);
  } else if (message->msg_type == kHeartbeatType && message->code != 0) {
    // The heartbeat goes on, and its next send starts a new cycle.
    StopReconnectCycle();
    CloseNormally();
  }
  std::optional<core::Json> extraParams;
  int notifyType = 0;
  if (message->data) {
    extraParams = message->data->extra_params;
    notifyType = message->data->notify_type;
  }
  m_Events->Fire(this, WebScoketBroadcastEventArgs::Create(std::move(extraParams), notifyType));
}

void KvWebSocket::StartHeartbeat() {
  if (!IsOpen() || isSendingHeartbeat) return;
  heartbeatTimer = StartTimer(m_HeartbeatInterval, m_HeartbeatInterval, [this] { SendHeartbeat(); });
  isSendingHeartbeat = true;
}

void KvWebSocket::StopHeartbeat() {
  if (heartbeatTimer) StopTimer(*heartbeatTimer);
  heartbeatTimer.reset();
  isSendingHeartbeat = false;
}

void KvWebSocket::SendHeartbeat() {
  heartbeatPacket.data.foreground = isForeground ? 1 : 0;
  SendText(core::ToJsonText(heartbeatPacket));
}

void KvWebSocket::SendDynamicSignatureRequest() {
  DynamicSignaturePacket packet;
  packet.user_id = m_Login.userId;
  packet.data.android_id = m_Login.androidId;
  packet.token = m_Login.token;
  SendText(core::ToJsonText(packet));
}

}  // namespace net
