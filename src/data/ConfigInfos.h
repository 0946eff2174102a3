// The login state: the token that every request carries, the push channel's address and client, the
// privacy page, and the request-signing secret.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/SigningSecret.h"

namespace net {
class KvWebSocket;
}

namespace data {

class ConfigInfos {
 public:
  void SetToken(std::string token) { Token = std::move(token); }
  void SetWebSocketIP(std::string address) { WebSocketServer = std::move(address); }
  void SetPrivacyUrl(std::string url) { PrivacyUrl = std::move(url); }
  void SetDynamicSignature(std::string secret) { dynamicSignature->Set(std::move(secret)); }
  void SetWebSocket(std::shared_ptr<net::KvWebSocket> socket) { WebSocket = std::move(socket); }

  /// The secret that signatures end with: the one the push channel delivered, or, until it has, the
  /// configuration's. Any thread.
  std::string DynamicSignature() const;

  /// None before the login.
  std::optional<std::string> Token;
  std::string WebSocketServer;
  int ServerPort = 0;
  std::string PrivacyUrl;
  /// Empty until the push channel delivers it; the channel writes it from its own thread.
  const std::shared_ptr<net::SigningSecret> dynamicSignature = std::make_shared<net::SigningSecret>();
  std::shared_ptr<net::KvWebSocket> WebSocket;
};

}  // namespace data
