// A WebSocket client of text and binary messages over ws or wss, with the server's certificate and host
// name checked. The connection, its reads and writes, and every timer run on one thread of the client's
// own; the On... hooks are called there, one at a time. A lost connection is connected again by a
// reconnect cycle: up to nine attempts, three seconds apart.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace net {

class IWebScoketBase {
 public:
  virtual ~IWebScoketBase() = default;

  virtual void Connect() = 0;
  virtual bool SendBinary(std::string_view bytes) = 0;
  virtual bool SendText(std::string_view text) = 0;
  virtual bool SendGameProto(std::string_view packet) = 0;
  virtual void Disconnect() = 0;
  virtual void Reconnect() = 0;
};

class WebScoketBase : public IWebScoketBase {
 public:
  static constexpr const char* _normalCloseKey = "WEBSOCKET_NORMAL_CLOSE";
  static constexpr std::chrono::milliseconds _clientReconnectDefaultTime{3000};
  static constexpr int _maxClientReconnectCount = 10;

  struct Options {
    int bufferLen = 2048;
    /// Certificates to trust in place of the system's, for wss.
    std::string caFile;
    std::chrono::milliseconds reconnectInterval = _clientReconnectDefaultTime;
  };

  WebScoketBase(std::string url, Options options);
  ~WebScoketBase() override;
  WebScoketBase(const WebScoketBase&) = delete;
  WebScoketBase& operator=(const WebScoketBase&) = delete;

  /// Starts connecting and returns at once.
  void Connect() override;
  /// Whether a connection is open now. Any thread.
  bool IsOpen() const;

  /// Queue one frame and return at once; false, with the error reported, when no connection is open.
  /// Any thread.
  bool SendText(std::string_view text) override;
  bool SendBinary(std::string_view bytes) override;
  /// Not part of this client's protocol: an error.
  bool SendGameProto(std::string_view packet) override;

  /// Ends the reconnect cycle and closes with the normal close key.
  void Disconnect() override;
  /// Ends the reconnect cycle, drops the connection and connects again.
  void Reconnect() override;
  /// Ends the reconnect cycle and drops the connection; done when it returns. Main thread.
  virtual void DisconnectForced();

  const std::string url;
  const int bufferLen;

 protected:
  virtual void OnOpen() = 0;
  virtual void OnClosed() = 0;
  virtual void OnError() = 0;
  virtual void OnReceivedBinary(std::string_view bytes) = 0;
  virtual void OnReceiveString(std::string_view text) = 0;
  virtual void OnClientReconnect() {}

  /// The class name that the log lines carry.
  virtual std::string Name() const = 0;

  /// Logs the error and starts a reconnect cycle unless one is on. Socket thread.
  void Error(std::string_view message);
  /// Socket thread.
  void CloseNormally();
  void StopReconnectCycle();

  /// Runs `action` on the socket thread and waits for it; at once when called there.
  void RunOnSocketThread(const std::function<void()>& action);
  bool IsSocketThread() const;
  /// A timer on the socket thread: `tick` after `first`, then every `period`. Socket thread.
  int StartTimer(std::chrono::milliseconds first, std::chrono::milliseconds period,
                 std::function<void()> tick);
  void StopTimer(int id);

  /// Ends the socket thread; after it no hook is called. A derived class calls it first in its destructor.
  void Shutdown();

 private:
  /// One whole frame, text or raw bytes, started without waiting for it.
  bool Send(std::string_view bytes, bool isText);

  class Impl;
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace net
