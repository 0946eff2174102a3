/*
 * Serves HTTP and WebSocket on one port, plain or over TLS, from a single thread that runs the io
 * context. Accept starts a Session for a connection; it reads a request, passes it to the handler
 * with an Exchange, and reads the next one after the reply is written. An upgrade moves the stream
 * into a SocketSession. Pending operations hold a shared pointer to their session, which keeps it
 * alive. Answer, Send and Cut post their work to the server's thread, so other threads may call
 * them, but not once the server is destroyed.
 */
#include "backend/HttpServer.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <exception>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "core/Log.h"

namespace backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

/// A request body beyond this is refused; the game's largest is a few kilobytes.
constexpr std::size_t kBodyLimit = 1 << 20;
/// The same for a message on a socket, whose largest is a few hundred bytes.
constexpr std::size_t kSocketMessageLimit = 64 << 10;

std::string Lower(std::string text) {
  // The unsigned char matters: tolower is undefined for the negative values that a plain char can
  // hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Can run twice on one socket, after a last reply and again in the Session's destructor. The error
// codes keep both steps from throwing when the connection is already gone.
void CloseQuietly(tcp::socket& socket) {
  boost::system::error_code ignored;
  socket.shutdown(tcp::socket::shutdown_both, ignored);
  socket.close(ignored);
}

}  // namespace

// Destroyed in reverse: the thread first, then the pending handlers with the io context, the TLS context
// last.
struct HttpServer::Core {
  HttpHandler handler;
  SocketHandlers sockets;
  // Empty on a plain server; Accept chooses the stream type by it.
  std::optional<asio::ssl::context> tls;
  asio::io_context io;
  tcp::acceptor acceptor{io};
  std::thread thread;

  void Accept();
};

namespace {

/// A connection that was upgraded to WebSocket. Messages are sent one after the other from a queue, all
/// on the server's thread.
template <class Stream>
class SocketSession final : public PushSocket, public std::enable_shared_from_this<SocketSession<Stream>> {
 public:
  SocketSession(HttpServer::Core& core, Stream&& stream) : m_Core(core), m_Socket(std::move(stream)) {}

  void Start(http::request<http::string_body> request) {
    m_Socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    m_Socket.read_message_max(kSocketMessageLimit);
    // The Session has already read the upgrade request off the stream, so it is passed in here and
    // not read again.
    m_Socket.async_accept(request, [self = this->shared_from_this()](beast::error_code error) {
      if (error) return;
      // Set only once the handshake has succeeded, so a failed one reports neither opened nor
      // closed. Reading starts after the opened call, which therefore comes before any received.
      self->m_Open = true;
      self->m_Core.sockets.opened(self);
      self->Read();
    });
  }

  void Send(std::string text) override {
    asio::post(m_Socket.get_executor(), [self = this->shared_from_this(), text = std::move(text)]() mutable {
      // A text that arrives before the handshake is done, or after the close, is dropped.
      if (!self->m_Open) return;
      self->m_Outbox.push_back(std::move(text));
      // The text being written stays at the front until its write ends. A size of 1 thus means
      // that no write is running; with 2 or more, the running write's handler goes on to the next,
      // as the stream allows one write at a time.
      if (self->m_Outbox.size() == 1) self->Write();
    });
  }

  // Ends the connection without a WebSocket close frame. The pending read then fails, and Closed
  // reports it.
  void Cut() override {
    asio::post(m_Socket.get_executor(), [self = this->shared_from_this()] {
      CloseQuietly(beast::get_lowest_layer(self->m_Socket).socket());
    });
  }

 private:
  void Read() {
    m_Socket.async_read(m_Inbox, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
      if (error) {
        self->Closed();
        return;
      }
      const std::string text = beast::buffers_to_string(self->m_Inbox.data());
      // Emptied before the next read, which would otherwise append its message to this one.
      self->m_Inbox.consume(self->m_Inbox.size());
      // Binary messages are passed over, and reading goes on.
      if (self->m_Socket.got_text()) {
        // An exception that left this handler would leave io.run as well and end the process with
        // its thread.
        try {
          self->m_Core.sockets.received(self, text);
        } catch (const std::exception& failure) {
          core::Log::Error("The backend failed on a socket message: {0}", failure.what());
        }
      }
      self->Read();
    });
  }

  void Write() {
    m_Socket.text(true);
    // The buffer refers to the queued string without a copy. A push_back on a deque leaves its
    // elements in place, so Send may add texts during the write.
    m_Socket.async_write(asio::buffer(m_Outbox.front()),
                         [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                           if (error) return;  // the read ends as well, and reports the close
                           self->m_Outbox.pop_front();
                           if (!self->m_Outbox.empty()) self->Write();
                         });
  }

  // Reports a close once, and only for a socket that was reported as opened.
  void Closed() {
    if (!m_Open) return;
    m_Open = false;
    m_Outbox.clear();
    m_Core.sockets.closed(this->shared_from_this());
  }

  HttpServer::Core& m_Core;
  websocket::stream<Stream> m_Socket;
  beast::flat_buffer m_Inbox;
  std::deque<std::string> m_Outbox;
  bool m_Open = false;
};

template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
 public:
  // The args build the stream: a socket for the plain one, a socket and the TLS context for the
  // other.
  template <class... Args>
  Session(HttpServer::Core& core, Args&&... args)
      : m_Core(core), m_Stream(std::forward<Args>(args)...), m_Timer(m_Stream.get_executor()) {}

  ~Session() {
    // After an upgrade the socket belongs to the SocketSession, and m_Stream is only the
    // moved-from rest.
    if (!m_Upgraded) CloseQuietly(beast::get_lowest_layer(m_Stream).socket());
  }

  // Kept out of the constructor because shared_from_this needs a shared pointer that already owns
  // the session.
  void Start() {
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      m_Stream.async_handshake(asio::ssl::stream_base::server,
                               [self = this->shared_from_this()](beast::error_code error) {
                                 if (!error) self->Read();
                               });
    } else {
      Read();
    }
  }

  /// On the server's thread.
  void Send(HttpReply reply) {
    // The response is a member because async_write needs it until the write ends. It is reset so
    // that no field of the previous reply stays.
    m_Response = {};
    m_Response.result(static_cast<unsigned>(reply.status));
    m_Response.version(11);
    m_Response.set(http::field::content_type, reply.contentType);
    m_Response.keep_alive(m_KeepAlive);
    m_Response.body() = std::move(reply.body);
    // Sets Content-Length from the body, so it has to come after the body is in place.
    m_Response.prepare_payload();
    http::async_write(m_Stream, m_Response,
                      [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                        if (error) return;
                        if (self->m_KeepAlive) {
                          // The next request is read only now, so replies leave in the order of
                          // their requests even when a client sends several at once.
                          self->Read();
                        } else {
                          CloseQuietly(beast::get_lowest_layer(self->m_Stream).socket());
                        }
                      });
  }

  void SendLater(HttpReply reply, std::chrono::milliseconds delay) {
    m_Timer.expires_after(delay);
    m_Timer.async_wait([self = this->shared_from_this(), reply = std::move(reply)](beast::error_code error) {
      if (!error) self->Send(reply);
    });
  }

  asio::any_io_executor Executor() { return m_Stream.get_executor(); }

 private:
  void Read() {
    // A parser serves a single message, so each request gets a new one. m_Buffer is kept, since it
    // may already hold the start of the next request.
    m_Parser.emplace();
    m_Parser->body_limit(kBodyLimit);
    // The header is read on its own so that an "Expect: 100-continue" can be answered before
    // waiting for the body.
    http::async_read_header(
        m_Stream, m_Buffer, *m_Parser,
        [self = this->shared_from_this()](beast::error_code error, std::size_t) {
          if (error) {
            self->Refuse(error);
          } else if (beast::iequals(self->m_Parser->get()[http::field::expect], "100-continue")) {
            self->Continue();
          } else {
            self->ReadBody();
          }
        });
  }

  /// A client that asks first sends its body only when told to, or after a pause of its own.
  void Continue() {
    // Held in a member so that it outlives this call, until the write is done.
    m_Interim.emplace(http::status::continue_, 11);
    http::async_write(m_Stream, *m_Interim,
                      [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                        if (!error) self->ReadBody();
                      });
  }

  void ReadBody() {
    http::async_read(m_Stream, m_Buffer, *m_Parser,
                     [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                       if (error) {
                         self->Refuse(error);
                       } else {
                         self->Handle();
                       }
                     });
  }

  /// A request too large is told so; any other broken request or connection just ends.
  void Refuse(beast::error_code error) {
    // Returning starts no new operation, so the last pointer to the session goes and the
    // destructor closes the socket.
    if (error != http::error::body_limit) return;
    // The rest of the body is still unread on the connection, so no further request could be told
    // apart from it.
    m_KeepAlive = false;
    Send({.status = 413, .contentType = "text/plain", .body = "Too large.\n"});
  }

  // Defined below Exchange, which it creates.
  void Handle();

  HttpServer::Core& m_Core;
  Stream m_Stream;
  asio::steady_timer m_Timer;
  beast::flat_buffer m_Buffer;
  std::optional<http::request_parser<http::string_body>> m_Parser;
  std::optional<http::response<http::empty_body>> m_Interim;
  http::response<http::string_body> m_Response;
  bool m_KeepAlive = true;
  /// The stream went on to a SocketSession.
  bool m_Upgraded = false;
};

template <class Stream>
class Exchange final : public HttpExchange {
 public:
  explicit Exchange(std::shared_ptr<Session<Stream>> session) : m_Session(std::move(session)) {}

  void Answer(HttpReply reply, std::chrono::milliseconds delay) override {
    // The first answer wins. When a handler answers and then throws, the 500 from Handle is
    // dropped here; the flag is atomic because answers may come from different threads.
    if (m_Answered.exchange(true)) return;
    // The posted work holds its own pointer, so the session survives even if the exchange is
    // released before the work runs.
    auto session = m_Session;
    asio::post(session->Executor(), [session, reply = std::move(reply), delay]() mutable {
      if (delay.count() > 0) {
        session->SendLater(std::move(reply), delay);
      } else {
        session->Send(std::move(reply));
      }
    });
  }

 private:
  std::shared_ptr<Session<Stream>> m_Session;
  std::atomic<bool> m_Answered{false};
};

template <class Stream>
void Session<Stream>::Handle() {
  http::request<http::string_body> message = m_Parser->release();
  const std::string_view target = message.target();
  // The query is left out of the comparison: with the path "/push", a target of "/push?a=1"
  // matches. Without an opened handler, an upgrade request goes to the HTTP handler like any
  // other.
  if (m_Core.sockets.opened && websocket::is_upgrade(message) &&
      target.substr(0, target.find('?')) == m_Core.sockets.path) {
    // Set before the stream is moved, so that this session's destructor leaves the socket alone.
    m_Upgraded = true;
    m_Timer.cancel();
    std::make_shared<SocketSession<Stream>>(m_Core, std::move(m_Stream))->Start(std::move(message));
    return;
  }
  m_KeepAlive = message.keep_alive();
  HttpRequest request;
  request.method = std::string(message.method_string());
  request.target = std::string(message.target());
  for (const auto& field : message) {
    // Names are stored in lower case, so handlers must look them up that way. When a field is
    // repeated, the last value stays.
    request.headers[Lower(std::string(field.name_string()))] = std::string(field.value());
  }
  request.body = std::move(message.body());

  // Until someone answers, the exchange alone keeps this session, and so the connection.
  auto exchange = std::make_shared<Exchange<Stream>>(this->shared_from_this());
  // A throwing handler costs its own request a 500; the server's thread goes on.
  try {
    m_Core.handler(std::move(request), exchange);
  } catch (const std::exception& error) {
    core::Log::Error("The backend failed on '{0}': {1}", std::string(message.target()), error.what());
    exchange->Answer({.status = 500, .contentType = "text/plain", .body = "Internal error.\n"}, {});
  }
}

}  // namespace

void HttpServer::Core::Accept() {
  acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
    if (error) return;
    if (tls) {
      std::make_shared<Session<TlsStream>>(*this, std::move(socket), *tls)->Start();
    } else {
      std::make_shared<Session<PlainStream>>(*this, std::move(socket))->Start();
    }
    Accept();
  });
}

HttpServer::HttpServer(const HttpEndpoint& endpoint, HttpHandler handler, SocketHandlers sockets)
    : m_Core(std::make_unique<Core>()) {
  Core& core = *m_Core;
  core.handler = std::move(handler);
  core.sockets = std::move(sockets);
  // Either file turns TLS on, but both are needed: with one alone, loading the other throws out of
  // the constructor.
  if (!endpoint.certificateFile.empty() || !endpoint.keyFile.empty()) {
    core.tls.emplace(asio::ssl::context::tls_server);
    core.tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_tlsv1 |
                          asio::ssl::context::no_tlsv1_1);
    core.tls->use_certificate_chain_file(endpoint.certificateFile);
    core.tls->use_private_key_file(endpoint.keyFile, asio::ssl::context::pem);
  }
  tcp::resolver resolver(core.io);
  const auto resolved = resolver.resolve(endpoint.host, std::to_string(endpoint.port),
                                         tcp::resolver::numeric_service | tcp::resolver::passive);
  // Only the first address that the host resolves to is served.
  const tcp::endpoint address = resolved.begin()->endpoint();
  core.acceptor.open(address.protocol());
  // Has to be set before bind to have effect; it lets a restarted server take a port whose old
  // connections are still winding down.
  core.acceptor.set_option(asio::socket_base::reuse_address(true));
  core.acceptor.bind(address);
  core.acceptor.listen();
  // Queued before the thread starts, because io.run returns at once when there is no work.
  core.Accept();
  // The last step, so a failure above throws while no thread exists yet.
  core.thread = std::thread([&core] { core.io.run(); });
}

HttpServer::~HttpServer() {
  Stop();
}

// Waits for the handler that is running and leaves pending ones uncalled. It must come from
// another thread, as a thread cannot join itself; a second call finds nothing to join.
void HttpServer::Stop() {
  m_Core->io.stop();
  if (m_Core->thread.joinable()) m_Core->thread.join();
}

int HttpServer::Port() const {
  // Asks the socket and not the endpoint's setting, so a server started on port 0 tells the port
  // that the system chose.
  return m_Core->acceptor.local_endpoint().port();
}

bool HttpServer::Secure() const {
  return m_Core->tls.has_value();
}

}  // namespace backend
