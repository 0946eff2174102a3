// The only user of Beast: keep it out of every header.
#include "net/WebScoketBase.h"

#include <atomic>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include "core/Log.h"

namespace net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// Applied twice: to the TCP connect and TLS handshake together, then to the WebSocket upgrade, so
// connecting can take about 20 seconds once the name is resolved. Resolving is not limited by it.
constexpr std::chrono::seconds kConnectTimeout{10};

struct Address {
  bool secure = false;
  std::string host;
  std::string port;
  std::string target;
};

Address ParseAddress(const std::string& url) {
  Address address;
  std::string_view rest = url;
  if (rest.starts_with("wss://")) {
    address.secure = true;
    rest.remove_prefix(6);
  } else if (rest.starts_with("ws://")) {
    rest.remove_prefix(5);
  } else {
    throw std::invalid_argument("The address '" + url + "' is neither ws:// nor wss://.");
  }
  const std::size_t slash = rest.find('/');
  const std::string_view authority = rest.substr(0, slash);
  address.target = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  std::size_t colon = authority.rfind(':');
  // An IPv6 host has colons of its own, so the port's colon is sought after the bracket. Here
  // close is 4, the host is ::1 and the colon is at 5; without a port nothing is found and the
  // default applies.
  if (authority.starts_with('[')) {  // [::1]:8080
    const std::size_t close = authority.find(']');
    address.host = std::string(authority.substr(1, close - 1));
    colon = authority.find(':', close);
  } else {
    address.host = std::string(authority.substr(0, colon));
  }
  address.port = colon == std::string_view::npos ? (address.secure ? "443" : "80")
                                                 : std::string(authority.substr(colon + 1));
  if (address.host.empty()) throw std::invalid_argument("The address '" + url + "' names no host.");
  return address;
}

// Tells whether to leave out the TLS server name, which may hold a host name but not an IP
// address.
bool IsIpAddress(const std::string& host) {
  boost::system::error_code error;
  asio::ip::make_address(host, error);
  return !error;
}

/// What a connection reports to its client; each call first checks that the connection is still the
/// client's current one.
class Connection;
struct ConnectionOwner {
  virtual void Opened(Connection& connection) = 0;
  virtual void ConnectFailed(Connection& connection, const std::string& message) = 0;
  virtual void Received(Connection& connection, std::string message, bool text) = 0;
  virtual void PeerClosed(Connection& connection, const std::string& reason) = 0;
  virtual void ReadFailed(Connection& connection, const std::string& message) = 0;

 protected:
  // Protected, because connections hold their owner by reference and must not delete it.
  ~ConnectionOwner() = default;
};

// One attempt to connect and, if it succeeds, the traffic that follows; a reconnect makes a new
// object. It is used on the socket thread, so it has no lock. Each pending handler holds a shared
// pointer, which keeps the object alive after the client has let go of it.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  virtual ~Connection() = default;
  virtual void Start() = 0;
  virtual void Write(std::string bytes, bool text) = 0;
  /// Sends the close frame with the normal close key, then drops the transport.
  virtual void CloseGracefully() = 0;
  virtual void Abort() = 0;

  // True from the finished upgrade until a close, an abort or a read error; the client writes only
  // while it is set.
  bool open = false;
};

// Runs the steps in a chain, each started by the handler of the one before: resolve, connect, TLS
// handshake if Secure, WebSocket upgrade, then one read after another. An error before the upgrade
// is done ends the chain in Fail.
template <bool Secure>
class ConnectionOf final : public Connection {
  using Transport = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

 public:
  ConnectionOf(asio::io_context& io, asio::ssl::context& tls, Address address, ConnectionOwner& owner,
               std::size_t bufferLen)
      : m_Resolver(io), m_Stream(MakeStream(io, tls)), m_Address(std::move(address)), m_Owner(owner) {
    m_Buffer.reserve(bufferLen);
  }

  void Start() override {
    m_Resolver.async_resolve(
        m_Address.host, m_Address.port,
        [self = Self()](beast::error_code error, const tcp::resolver::results_type& results) {
          self->Resolved(error, results);
        });
  }

  // Beast allows one write at a time, so a message starts one only when the outbox was empty;
  // otherwise Written gets to it in order.
  void Write(std::string bytes, bool text) override {
    m_Outbox.emplace_back(std::move(bytes), text);
    if (m_Outbox.size() == 1) WriteNext();
  }

  void CloseGracefully() override {
    // Cleared first, so that nothing more is sent. m_Closing keeps the pending read quiet when the
    // close handshake ends it, and the transport is dropped whether or not that handshake
    // succeeds.
    open = false;
    m_Closing = true;
    m_Stream.async_close(
        websocket::close_reason(websocket::close_code::normal, WebScoketBase::_normalCloseKey),
        [self = Self()](beast::error_code) { self->Abort(); });
  }

  void Abort() override {
    open = false;
    // Set before the socket is closed: closing makes the pending operations end with errors, and
    // their handlers look at this flag to stay silent.
    m_Aborted = true;
    m_Resolver.cancel();
    beast::error_code ignored;
    beast::get_lowest_layer(m_Stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(m_Stream).close();
  }

 private:
  // The TLS transport also needs the TLS context to be built; if constexpr compiles just the call
  // that fits.
  static websocket::stream<Transport> MakeStream(asio::io_context& io, asio::ssl::context& tls) {
    if constexpr (Secure) {
      return websocket::stream<Transport>(io, tls);
    } else {
      (void)tls;
      return websocket::stream<Transport>(io);
    }
  }

  // The base class supplies the shared pointer, hence the cast. The object has to be owned by a
  // shared_ptr already, so this cannot be called in the constructor.
  std::shared_ptr<ConnectionOf> Self() { return std::static_pointer_cast<ConnectionOf>(shared_from_this()); }

  void Fail(const beast::error_code& error) {
    if (!m_Aborted) m_Owner.ConnectFailed(*this, error.message());
  }

  void Resolved(beast::error_code error, const tcp::resolver::results_type& results) {
    if (error) return Fail(error);
    beast::get_lowest_layer(m_Stream).expires_after(kConnectTimeout);
    beast::get_lowest_layer(m_Stream).async_connect(
        results, [self = Self()](beast::error_code connectError, const tcp::endpoint&) {
          self->Connected(connectError);
        });
  }

  void Connected(beast::error_code error) {
    if (error) return Fail(error);
    if constexpr (Secure) {
      SSL* ssl = m_Stream.next_layer().native_handle();
      if (!IsIpAddress(m_Address.host) && !SSL_set_tlsext_host_name(ssl, m_Address.host.c_str())) {
        return Fail(beast::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()));
      }
      m_Stream.next_layer().set_verify_mode(asio::ssl::verify_peer);
      // Verifying the peer checks the certificate chain; this callback also requires the
      // certificate to be issued for the host.
      m_Stream.next_layer().set_verify_callback(asio::ssl::host_name_verification(m_Address.host));
      m_Stream.next_layer().async_handshake(
          asio::ssl::stream_base::client,
          [self = Self()](beast::error_code tlsError) { self->Upgrade(tlsError); });
    } else {
      Upgrade({});
    }
  }

  void Upgrade(beast::error_code error) {
    if (error) return Fail(error);
    // From here the WebSocket stream's own timeouts apply. If the earlier deadline stayed, it
    // would cut an open connection 10 seconds after the connect began.
    beast::get_lowest_layer(m_Stream).expires_never();
    auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
    timeouts.handshake_timeout = kConnectTimeout;
    m_Stream.set_option(timeouts);
    m_Stream.async_handshake(
        m_Address.host, m_Address.target,
        [self = Self()](beast::error_code handshakeError) { self->Upgraded(handshakeError); });
  }

  void Upgraded(beast::error_code error) {
    if (error) return Fail(error);
    // An abort can arrive when the handshake has already succeeded but its handler has not run
    // yet.
    if (m_Aborted) return;
    // Set before the owner is told, because its handler may send at once and sending checks this
    // flag.
    open = true;
    m_Owner.Opened(*this);
    // The owner may have closed the connection in Opened; no read is started then.
    if (open) ReadNext();
  }

  void ReadNext() {
    m_Stream.async_read(m_Buffer,
                        [self = Self()](beast::error_code error, std::size_t) { self->Read(error); });
  }

  void Read(beast::error_code error) {
    if (m_Aborted) return;
    if (error == websocket::error::closed) {
      // The peer's close frame was read. When this side began the close, the owner has already
      // been told.
      open = false;
      if (!m_Closing)
        m_Owner.PeerClosed(*this,
                           std::string(m_Stream.reason().reason.data(), m_Stream.reason().reason.size()));
      return;
    }
    if (error) {
      open = false;
      if (!m_Closing) m_Owner.ReadFailed(*this, error.message());
      return;
    }
    std::string message = beast::buffers_to_string(m_Buffer.data());
    // The next read appends to the buffer, so a message left in it would come out again in front
    // of the following one.
    m_Buffer.consume(m_Buffer.size());
    m_Owner.Received(*this, std::move(message), m_Stream.got_text());
    if (open) ReadNext();
  }

  void WriteNext() {
    // The text or binary mode belongs to the stream and is set anew for each message. The buffer
    // refers to the bytes in the outbox without copying them, so the front entry must stay until
    // Written removes it.
    m_Stream.text(m_Outbox.front().second);
    m_Stream.async_write(asio::buffer(m_Outbox.front().first),
                         [self = Self()](beast::error_code error, std::size_t) { self->Written(error); });
  }

  void Written(beast::error_code error) {
    m_Outbox.pop_front();
    if (error) {
      // Not retried: a heartbeat goes out again on its next tick.
      if (!m_Aborted) core::Log::Error("WebScoket Send Failed. Error Message : {0}", error.message());
      // Messages still waiting are dropped with the failed one.
      m_Outbox.clear();
      return;
    }
    if (!m_Outbox.empty()) WriteNext();
  }

  tcp::resolver m_Resolver;
  websocket::stream<Transport> m_Stream;
  Address m_Address;
  ConnectionOwner& m_Owner;
  beast::flat_buffer m_Buffer;
  std::deque<std::pair<std::string, bool>> m_Outbox;
  bool m_Closing = false;
  bool m_Aborted = false;
};

}  // namespace

// Owns the socket thread and everything that runs on it: the current connection, the timers and
// the reconnect cycle. Callers on other threads reach that state by posting to m_Io, which a
// single thread runs, so the posted actions never overlap. A reported error starts the cycle, each
// tick drops the old connection and tries a new one, and an opened connection or the limit ends
// it.
class WebScoketBase::Impl final : public ConnectionOwner {
 public:
  Impl(WebScoketBase& client, std::string url, Options options)
      : m_Client(client), m_Options(std::move(options)), m_Work(asio::make_work_guard(m_Io)) {
    try {
      m_Address = ParseAddress(url);
    } catch (const std::invalid_argument& error) {
      m_AddressError = error.what();
    }
    // Started last, when the address and the work guard are in place.
    m_Thread = std::thread([this] { m_Io.run(); });
    m_ThreadId = m_Thread.get_id();
  }

  ~Impl() { Stop(); }

  // A second call finds the thread already joined and returns, so Shutdown may be followed by the
  // destructor. It must come from another thread, since a thread cannot join itself.
  void Stop() {
    if (!m_Thread.joinable()) return;
    m_Work.reset();
    asio::post(m_Io, [this] {
      m_Timers.clear();
      if (_webScoket) _webScoket->Abort();
      _webScoket.reset();
      isOpen = false;
      m_Io.stop();
    });
    m_Thread.join();
  }

  void Post(std::function<void()> action) { asio::post(m_Io, std::move(action)); }

  // Runs the action and returns when it is done. On the socket thread it is called directly, for
  // waiting there would block the thread that has to run it. After Stop, a call from another
  // thread returns without running it. The captures by reference hold because this call waits.
  void Run(const std::function<void()>& action) {
    if (IsSocketThread()) {
      action();
      return;
    }
    if (!m_Thread.joinable()) return;
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    asio::post(m_Io, [&action, &done] {
      action();
      done.set_value();
    });
    finished.wait();
  }

  bool IsSocketThread() const { return std::this_thread::get_id() == m_ThreadId; }

  // Everything below runs on the socket thread.

  void DoConnect() {
    if (_webScoket && _webScoket->open) {
      core::Log::Warning("WebScoket Already Connected.");
      return;
    }
    if (m_AddressError) {
      core::Log::Error("WebScoket Connect Failed. Error Message : {0}", *m_AddressError);
      m_Client.Error(*m_AddressError);
      return;
    }
    if (m_Address.secure) {
      LoadTrust();
      _webScoket = std::make_shared<ConnectionOf<true>>(m_Io, m_Tls, m_Address, *this, m_Options.bufferLen);
    } else {
      _webScoket = std::make_shared<ConnectionOf<false>>(m_Io, m_Tls, m_Address, *this, m_Options.bufferLen);
    }
    // Started after it is stored, since each callback compares its connection with _webScoket.
    _webScoket->Start();
  }

  /// Reading the system's certificates takes tens of milliseconds: only a wss connection needs them, and it
  /// reads them here, once, off the game's thread.
  void LoadTrust() {
    if (m_TrustLoaded) return;
    // Set before loading, so a failed load is not tried again by later connections.
    m_TrustLoaded = true;
    m_Tls.set_verify_mode(asio::ssl::verify_peer);
    boost::system::error_code trustError;
    if (m_Options.caFile.empty()) {
      m_Tls.set_default_verify_paths(trustError);
    } else {
      m_Tls.load_verify_file(m_Options.caFile, trustError);
    }
    // Nothing is trusted then, and every wss connection fails its check.
    if (trustError) core::Log::Error("WebScoket trusts no certificate: {0}", trustError.message());
  }

  void Opened(Connection& connection) override {
    // A connection that was replaced or released can still have handlers under way; the comparison
    // drops their reports here and in the callbacks below.
    if (&connection != _webScoket.get()) return;
    isOpen = true;
    // Also sets the count back to zero, so the next loss of the connection gets the full number of
    // attempts.
    StopReconnectCycle();
    core::Log::Info("[WebSocketBase] {0} Open", m_Client.Name());
    m_Client.OnOpen();
  }

  void ConnectFailed(Connection& connection, const std::string& message) override {
    if (&connection != _webScoket.get()) return;
    core::Log::Error("WebScoket Connect Failed. Error Message : {0}", message);
    m_Client.Error(message);
  }

  void Received(Connection& connection, std::string message, bool text) override {
    if (&connection != _webScoket.get()) return;
    if (text) {
      m_Client.OnReceiveString(message);
    } else {
      m_Client.OnReceivedBinary(message);
    }
  }

  // A close whose reason is the normal close key just clears isOpen. Any other reason ends the
  // reconnect cycle and reaches OnClosed: the connection is no longer open, so CloseNormally goes
  // straight to ForceClose.
  void PeerClosed(Connection& connection, const std::string& reason) override {
    if (&connection != _webScoket.get()) return;
    isOpen = false;
    if (reason != _normalCloseKey) {
      StopReconnectCycle();
      CloseNormally();
    }
  }

  void ReadFailed(Connection& connection, const std::string& message) override {
    if (&connection != _webScoket.get()) return;
    isOpen = false;
    // Noticed by the next heartbeat, whose send fails.
    core::Log::Error("{0}", message);
  }

  void Send(std::string bytes, bool text) {
    // Checked again because the connection may have closed since the caller queued the message,
    // which is then dropped silently.
    if (_webScoket && _webScoket->open) _webScoket->Write(std::move(bytes), text);
  }

  void CloseNormally() {
    if (_webScoket && _webScoket->open) {
      // The connection sees its close handshake through by itself and drops its transport after it.
      _webScoket->CloseGracefully();
      // Released here so that ForceClose finds no connection to abort; an abort now would cut off
      // the close frame. ForceClose still clears isOpen and tells the client.
      _webScoket.reset();
    }
    ForceClose();
  }

  // Calls OnClosed even when there was no connection, so a client can hear it several times in a
  // row, as on each reconnect tick.
  void ForceClose() {
    if (_webScoket) {
      _webScoket->Abort();
      _webScoket.reset();
    }
    isOpen = false;
    core::Log::Info("{0} Closed", m_Client.Name());
    m_Client.OnClosed();
  }

  void ReportError(std::string_view message) {
    core::Log::Error("{0} Error, message : {1}", m_Client.Name(), message);
    // Failed attempts within a cycle report errors too; without the first check each would restart
    // the cycle and its count would never reach the limit.
    if (!_isInReconnect && _isNeedClientReconnect) {
      StopReconnectCycle();
      StartReconnectCycle();
    }
  }

  void StartReconnectCycle() {
    _isInReconnect = true;
    // The first tick comes after a full interval, so the first new attempt is not immediate.
    _cilentReconnectTimer =
        StartTimer(m_Options.reconnectInterval, m_Options.reconnectInterval, [this] { ReconnectTick(); });
  }

  // May be called from the cycle's own tick and when no cycle runs.
  void StopReconnectCycle() {
    if (_cilentReconnectTimer) StopTimer(*_cilentReconnectTimer);
    _cilentReconnectTimer.reset();
    _curClientReconnectCount = 0;
    _isInReconnect = false;
  }

  void ReconnectTick() {
    ++_curClientReconnectCount;
    // The count goes up before the check, so a limit of 3 gives two attempts, and the third tick
    // gives up.
    if (_curClientReconnectCount >= _maxClientReconnectCount) {
      core::Log::Warning("Reconnect Number reached MaxCount!");
      StopReconnectCycle();
      CloseNormally();
      return;
    }
    // An attempt still under way is dropped as well, so each has one interval in which to succeed.
    ForceClose();
    m_Client.OnClientReconnect();
    DoConnect();
  }

  // Ticks after `first` and then after each `period`, until StopTimer is called with the returned
  // id. Ids count up and are not reused, so a late handler cannot mistake a new timer for its own.
  int StartTimer(std::chrono::milliseconds first, std::chrono::milliseconds period,
                 std::function<void()> tick) {
    const int id = ++m_LastTimer;
    auto& timer = m_Timers[id];
    timer.clock = std::make_unique<asio::steady_timer>(m_Io);
    timer.period = period;
    timer.tick = std::move(tick);
    Arm(id, first);
    return id;
  }

  // Destroying the timer cancels its wait; an id that is no longer there is ignored.
  void StopTimer(int id) { m_Timers.erase(id); }

  // Atomic because IsOpen reads it on the caller's thread while the socket thread writes it.
  std::atomic<bool> isOpen = false;

  // The state of the connection and its reconnect cycle; socket thread only.
  bool isConnected = false;  // never set: IsOpen tells
  std::shared_ptr<Connection> _webScoket;
  std::optional<int> _cilentReconnectTimer;
  int _curClientReconnectCount = 0;
  bool _isInReconnect = false;
  bool _isNeedClientReconnect = true;

 private:
  struct Timer {
    // Held by pointer because a steady_timer cannot be built without its io_context, while the map
    // creates the entry empty.
    std::unique_ptr<asio::steady_timer> clock;
    std::chrono::milliseconds period{};
    std::function<void()> tick;
  };

  // Waits once and is called again after each tick. The period therefore counts from the end of
  // the tick: with 500 ms and a tick that takes 20, ticks start about 520 ms apart.
  void Arm(int id, std::chrono::milliseconds delay) {
    auto& timer = *m_Timers.at(id).clock;
    timer.expires_after(delay);
    timer.async_wait([this, id](beast::error_code error) {
      if (error) return;
      const auto found = m_Timers.find(id);
      // The wait may have ended normally just before the timer was erased; the handler then
      // arrives without an error.
      if (found == m_Timers.end()) return;
      const std::function<void()> tick = found->second.tick;  // the tick may stop its own timer
      const auto period = found->second.period;
      tick();
      if (m_Timers.contains(id)) Arm(id, period);
    });
  }

  WebScoketBase& m_Client;
  Options m_Options;
  asio::io_context m_Io;
  // Keeps m_Io.run() from returning while there is nothing to do, as before the first Connect.
  asio::executor_work_guard<asio::io_context::executor_type> m_Work;
  asio::ssl::context m_Tls{asio::ssl::context::tls_client};
  bool m_TrustLoaded = false;
  Address m_Address;
  // Kept from the constructor, which does not throw for a bad address, and reported by each
  // DoConnect.
  std::optional<std::string> m_AddressError;
  std::map<int, Timer> m_Timers;
  int m_LastTimer = 0;
  std::thread m_Thread;
  std::thread::id m_ThreadId;
};

// Members are initialized in the order of their declaration, so url and bufferLen have to be
// declared before m_Impl, whose initializer moves from both parameters.
WebScoketBase::WebScoketBase(std::string url, Options options)
    : url(url),
      bufferLen(options.bufferLen),
      m_Impl(std::make_unique<Impl>(*this, std::move(url), std::move(options))) {}

// A subclass's own members are gone by now; one whose callbacks use them has to call Shutdown in
// its own destructor.
WebScoketBase::~WebScoketBase() {
  Shutdown();
}

void WebScoketBase::Shutdown() {
  m_Impl->Stop();
}

// Returns before the attempt begins; the outcome comes later on the socket thread, as OnOpen or
// Error.
void WebScoketBase::Connect() {
  m_Impl->Post([this] { m_Impl->DoConnect(); });
}

bool WebScoketBase::IsOpen() const {
  return m_Impl->isOpen;
}

bool WebScoketBase::SendText(std::string_view text) {
  return Send(text, /*isText=*/true);
}

bool WebScoketBase::SendBinary(std::string_view bytes) {
  return Send(bytes, /*isText=*/false);
}

// True means that the message was queued, not that it was sent. The bytes are copied into the
// posted action, so the caller's view need not outlive the call.
bool WebScoketBase::Send(std::string_view bytes, bool isText) {
  if (!IsOpen()) {
    // This error can start the reconnect cycle, which is how a connection lost while reading comes
    // to be replaced.
    m_Impl->Post([this] { Error("SendMeaasge Failed, WebScoket No Connect"); });
    return false;
  }
  if (bytes.empty()) {
    core::Log::Warning("WebScoket Send Failed, netPacket can't be null");
    return false;
  }
  m_Impl->Post(
      [this, frame = std::string(bytes), isText]() mutable { m_Impl->Send(std::move(frame), isText); });
  return true;
}

bool WebScoketBase::SendGameProto(std::string_view /*packet*/) {
  throw std::logic_error(
      "SendGameProto: game packets are not part of this client's protocol; send text frames");
}

void WebScoketBase::Disconnect() {
  m_Impl->Post([this] {
    m_Impl->StopReconnectCycle();
    m_Impl->CloseNormally();
  });
}

// One posted action, so nothing else runs between its steps. The old connection has to go first,
// because DoConnect refuses while one is open.
void WebScoketBase::Reconnect() {
  m_Impl->Post([this] {
    m_Impl->StopReconnectCycle();
    m_Impl->ForceClose();
    m_Impl->DoConnect();
  });
}

// Unlike Disconnect, this sends no close frame and waits until the connection is dropped.
void WebScoketBase::DisconnectForced() {
  RunOnSocketThread([this] {
    m_Impl->StopReconnectCycle();
    m_Impl->ForceClose();
  });
}

// This call and the two after it act directly on the calling thread, without a lock, so they
// belong on the socket thread.
void WebScoketBase::Error(std::string_view message) {
  m_Impl->ReportError(message);
}
void WebScoketBase::CloseNormally() {
  m_Impl->CloseNormally();
}
void WebScoketBase::StopReconnectCycle() {
  m_Impl->StopReconnectCycle();
}
void WebScoketBase::RunOnSocketThread(const std::function<void()>& action) {
  m_Impl->Run(action);
}
bool WebScoketBase::IsSocketThread() const {
  return m_Impl->IsSocketThread();
}

// For the socket thread as well: the timer map has no lock, and `tick` runs on that thread.
int WebScoketBase::StartTimer(std::chrono::milliseconds first, std::chrono::milliseconds period,
                              std::function<void()> tick) {
  return m_Impl->StartTimer(first, period, std::move(tick));
}

void WebScoketBase::StopTimer(int id) {
  m_Impl->StopTimer(id);
}

}  // namespace net
