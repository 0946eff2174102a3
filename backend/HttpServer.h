// The backend's HTTP/1.1 listener, plain or over TLS, with a thread of its own. It knows no paths: every
// request goes to one handler, which may answer at once, later, from another thread, or never. A request
// to upgrade to WebSocket becomes a socket whose text messages go to the socket handlers.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace backend {

struct HttpRequest {
  std::string method;
  /// As it arrived, query included: "/version/check".
  std::string target;
  /// Names in lower case.
  std::map<std::string, std::string> headers;
  std::string body;
};

struct HttpReply {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
};

/// One request that awaits its reply. The connection stays open while someone holds the exchange, and
/// closes without a reply when the last holder drops it unanswered.
class HttpExchange {
 public:
  virtual ~HttpExchange() = default;

  /// The first answer counts; later ones are ignored. Any thread may answer.
  virtual void Answer(HttpReply reply, std::chrono::milliseconds delay = {}) = 0;
};

/// Runs on the server's thread; an exception it throws is answered with status 500.
using HttpHandler = std::function<void(HttpRequest request, std::shared_ptr<HttpExchange> exchange)>;

/// One WebSocket connection. Any thread may send or cut.
class PushSocket {
 public:
  virtual ~PushSocket() = default;

  /// Queues one text message.
  virtual void Send(std::string text) = 0;
  /// Drops the connection without a closing handshake.
  virtual void Cut() = 0;
};

/// Run on the server's thread. `closed` comes once for every socket that `opened` announced.
struct SocketHandlers {
  /// Where the sockets are, such as "/socket"; an upgrade elsewhere is answered as a plain request.
  std::string path;
  std::function<void(const std::shared_ptr<PushSocket>& socket)> opened;
  std::function<void(const std::shared_ptr<PushSocket>& socket, const std::string& text)> received;
  std::function<void(const std::shared_ptr<PushSocket>& socket)> closed;
};

struct HttpEndpoint {
  std::string host = "127.0.0.1";
  /// 0 takes a free port.
  int port = 0;
  /// With both PEM files the port speaks TLS only.
  std::string certificateFile;
  std::string keyFile;
};

class HttpServer {
 public:
  /// Throws std::exception when the address, the port or a PEM file is unusable.
  /// Without socket handlers, upgrades are answered as plain requests.
  HttpServer(const HttpEndpoint& endpoint, HttpHandler handler, SocketHandlers sockets = {});
  /// Closes the port and every connection; exchanges still held must be dropped before the server is.
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  /// Ends the thread: nothing more is read or answered, and answers given now go nowhere.
  void Stop();

  int Port() const;
  bool Secure() const;

  struct Core;

 private:
  std::unique_ptr<Core> m_Core;
};

}  // namespace backend
