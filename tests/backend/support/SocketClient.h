// A WebSocket client for the backend's tests: it sends text and collects what arrives on a thread of its own.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace tests {

class SocketClient {
 public:
  /// Connects to ws://127.0.0.1:port/target; throws std::exception when that fails.
  explicit SocketClient(int port, const std::string& target = "/socket");
  ~SocketClient();
  SocketClient(const SocketClient&) = delete;
  SocketClient& operator=(const SocketClient&) = delete;

  /// False once the connection is gone.
  bool Send(const std::string& text);
  /// The next message, or none when none came in that much real time.
  std::optional<std::string> Receive(std::chrono::milliseconds wait = std::chrono::seconds(10));
  /// Whether the backend has closed or dropped the connection, waiting up to so long for it.
  bool AwaitClosed(std::chrono::milliseconds wait = std::chrono::seconds(10));

 private:
  struct Core;

  std::unique_ptr<Core> m_Core;
};

}  // namespace tests
