// A small WebSocket server on 127.0.0.1 for the tests, plain or over TLS, on a thread of its own. It
// answers each text message through a responder, pushes to every open connection, and can be stopped
// and started again on the same port, as a backend is.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/framework/support/TestHttpServer.h"

namespace tests {

class TestWebSocketServer {
 public:
  /// The texts to send back for one received text.
  using Responder = std::function<std::vector<std::string>(const std::string& message)>;

  explicit TestWebSocketServer(std::optional<TestCertificate> certificate = std::nullopt);
  ~TestWebSocketServer();
  TestWebSocketServer(const TestWebSocketServer&) = delete;
  TestWebSocketServer& operator=(const TestWebSocketServer&) = delete;

  /// "ws://127.0.0.1:port/ws", or wss.
  std::string Url() const;

  void SetResponder(Responder responder);
  /// To every open connection.
  void Push(const std::string& text);
  /// Sends a close frame with this reason to every open connection.
  void CloseAll(const std::string& reason);
  /// Drops every connection without a word and stops listening, as a backend that went away.
  void Stop();
  /// Listens again on the same port.
  void Start();

  std::vector<std::string> Received() const;
  /// The handshakes accepted so far.
  int Connections() const;
  /// The accepted connections that the server still reads from.
  int OpenConnections() const;
  /// The reasons of the close frames that clients sent.
  std::vector<std::string> CloseReasons() const;

  struct State;

 private:
  std::unique_ptr<State> m_State;
};

}  // namespace tests
