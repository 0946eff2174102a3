#include "backend/PushChannel.h"

#include <algorithm>

#include "backend/DayRollover.h"
#include "backend/HttpServer.h"
#include "backend/PlayerStore.h"
#include "backend/Sessions.h"
#include "core/Log.h"

namespace backend {
namespace {

core::Json Notice(int notifyType, core::Json extraParams) {
  return core::Json::Object({{"extra_params", std::move(extraParams)}, {"notify_type", notifyType}});
}

}  // namespace

core::Json PushChannel::Message(int code, int messageType, core::Json data, const std::string& msg,
                                std::int64_t now) {
  return core::Json::Object({{"code", code},
                             {"msg_type", messageType},
                             {"data", std::move(data)},
                             {"msg", msg},
                             {"curr_timestamp", now},
                             {"zero_timestamp", StartOfDay(now)}});
}

PushChannel::Entry* PushChannel::Find(const std::shared_ptr<PushSocket>& socket) {
  const auto found = std::find_if(m_Sockets.begin(), m_Sockets.end(),
                                  [&](const Entry& entry) { return entry.socket == socket; });
  return found == m_Sockets.end() ? nullptr : &*found;
}

void PushChannel::Opened(const std::shared_ptr<PushSocket>& socket) {
  m_Sockets.push_back({socket});
}

void PushChannel::Closed(const std::shared_ptr<PushSocket>& socket) {
  std::erase_if(m_Sockets, [&](const Entry& entry) { return entry.socket == socket; });
}

void PushChannel::Received(const std::shared_ptr<PushSocket>& socket, const std::string& text,
                           PlayerStore& store, std::int64_t now) {
  if (m_Recording) {
    m_Messages.push_back(text);
    if (m_Messages.size() > kKept) m_Messages.pop_front();
  }
  Entry* entry = Find(socket);
  const auto message = core::Json::TryParse(text);
  if (!entry || !message || !message->IsObject() || !(*message)["type"].IsNumber() ||
      !(*message)["user_id"].IsNumber() || !(*message)["token"].IsString()) {
    core::Log::Warning("The push channel skipped a message it can't read.");
    return;
  }
  int type = 0;
  int userId = 0;
  try {
    type = (*message)["type"].AsInt();
    userId = (*message)["user_id"].AsInt();
  } catch (const core::JsonError&) {
    core::Log::Warning("The push channel skipped a message it can't read.");
    return;
  }
  if (type != kSecretMessage && type != kHeartbeatMessage) {
    core::Log::Warning("The push channel skipped a message of type {0}.", type);
    return;
  }

  const std::string& token = (*message)["token"].AsString();
  std::optional<Player> player = token.empty() ? std::nullopt : store.FindByTokenHash(TokenHash(token));
  if (!player || player->id != userId) {
    entry->userId = 0;
    socket->Send(Message(kSocketNotLoggedIn, type, Notice(0, core::Json::Object()),
                         "The token is not in force; log in again.", now)
                     .Dump());
    return;
  }
  entry->userId = player->id;
  core::Json data = Notice(0, core::Json::Object());
  if (type == kSecretMessage) {
    store.Begin();
    data.Set("secret_key", AddSecret(*player, token));
    store.Save(*player);
    store.Commit();
  }
  socket->Send(Message(0, type, std::move(data), "", now).Dump());
}

void PushChannel::Notify(int userId, int notifyType, const core::Json& extraParams, std::int64_t now) {
  const std::string text = Message(0, kNoticeMessage, Notice(notifyType, extraParams), "", now).Dump();
  for (const Entry& entry : m_Sockets) {
    if (entry.userId == userId) entry.socket->Send(text);
  }
}

void PushChannel::SendToAll(const std::string& text) {
  for (const Entry& entry : m_Sockets) {
    if (entry.userId != 0) entry.socket->Send(text);
  }
}

void PushChannel::CutAll() {
  for (const Entry& entry : m_Sockets) entry.socket->Cut();
}

int PushChannel::Count() const {
  return static_cast<int>(std::count_if(m_Sockets.begin(), m_Sockets.end(),
                                        [](const Entry& entry) { return entry.userId != 0; }));
}

}  // namespace backend
