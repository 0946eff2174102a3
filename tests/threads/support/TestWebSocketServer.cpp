/*
 * Runs a WebSocket server on one io thread, which does all the accepting, reading and writing.
 * Every accepted socket becomes a session that stays alive through the shared pointer held by its
 * pending handlers, and ends when no handler is left. Calls that act on connections are posted to
 * the io thread and waited for, while the recorded messages and counters are shared with the
 * test's thread under a mutex. Listening can stop and begin again without ending the io thread.
 */
#include "tests/threads/support/TestWebSocketServer.h"

#include <deque>
#include <future>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/core.h>

namespace tests {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// Hides whether a connection uses TLS, so that one list can hold both kinds. Its methods run on
// the io thread.
class Session {
 public:
  virtual ~Session() = default;
  virtual void Send(std::string text) = 0;
  virtual void Close(std::string reason) = 0;
  virtual void Drop() = 0;
};

}  // namespace

struct TestWebSocketServer::State {
  asio::io_context io;
  // Keeps io.run() from returning when no handler is pending, as after Stop. Without it the thread
  // would end and the action posted by Start would never run.
  asio::executor_work_guard<asio::io_context::executor_type> work{asio::make_work_guard(io)};
  std::optional<asio::ssl::context> tls;
  tcp::acceptor acceptor{io};
  // Zero lets the system choose a free port on the first Listen, which then stores the real one
  // here; a later Listen binds that same port.
  unsigned short port = 0;
  // Weak, so that the list does not prolong a session whose handlers have all finished;
  // ForEachSession erases such entries as it passes them.
  std::list<std::weak_ptr<Session>> sessions;  // io thread only
  std::thread thread;

  // Guards the members below, which the io thread writes and the test's thread reads.
  mutable std::mutex mutex;
  Responder responder;
  std::vector<std::string> received;
  std::vector<std::string> closeReasons;
  int connections = 0;
  int ended = 0;  // connections whose reading has stopped: closed, dropped or broken

  void Listen() {
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
    acceptor.open(endpoint.protocol());
    // Lets the same port be bound again while connections from before a Stop still linger in the
    // system.
    acceptor.set_option(asio::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
    port = acceptor.local_endpoint().port();
    Accept();
  }

  void Accept();

  void ForEachSession(const std::function<void(Session&)>& action) {
    for (auto it = sessions.begin(); it != sessions.end();) {
      if (auto session = it->lock()) {
        action(*session);
        ++it;
      } else {
        it = sessions.erase(it);
      }
    }
  }

  void Heard(const std::string& text, std::vector<std::string>& replies) {
    std::lock_guard lock(mutex);
    received.push_back(text);
    // The responder runs with the mutex held, so it must not call SetResponder or the getters that
    // lock: the mutex is not recursive. Without a responder there are no replies.
    if (responder) replies = responder(text);
  }
};

namespace {

template <bool Secure>
class SessionOf final : public Session, public std::enable_shared_from_this<SessionOf<Secure>> {
  using Transport = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

 public:
  SessionOf(tcp::socket socket, TestWebSocketServer::State& state)
      : m_State(state), m_Stream(Make(std::move(socket), state)) {}

  void Start() {
    auto self = this->shared_from_this();
    if constexpr (Secure) {
      m_Stream.next_layer().async_handshake(asio::ssl::stream_base::server, [self](beast::error_code error) {
        if (!error) self->Upgrade();
      });
    } else {
      Upgrade();
    }
  }

  void Send(std::string text) override {
    m_Outbox.push_back(std::move(text));
    // Beast allows one pending write per stream. A size of 1 means the queue was empty and nothing
    // is being written; with two replies the first starts at once and the second waits until the
    // first one's handler pops it.
    if (m_Outbox.size() == 1) WriteNext();
  }

  void Close(std::string reason) override {
    m_Stream.async_close(websocket::close_reason(websocket::close_code::normal, reason),
                         [self = this->shared_from_this()](beast::error_code) {});
  }

  void Drop() override {
    // Ends the TCP connection without a close frame. The pending read then fails with an error
    // other than closed, so the connection counts as ended but leaves no reason.
    beast::error_code ignored;
    beast::get_lowest_layer(m_Stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(m_Stream).close();
  }

 private:
  static websocket::stream<Transport> Make(tcp::socket socket, TestWebSocketServer::State& state) {
    if constexpr (Secure) {
      return websocket::stream<Transport>(std::move(socket), *state.tls);
    } else {
      return websocket::stream<Transport>(std::move(socket));
    }
  }

  void Upgrade() {
    m_Stream.async_accept([self = this->shared_from_this()](beast::error_code error) {
      if (error) return;
      {
        std::lock_guard lock(self->m_State.mutex);
        ++self->m_State.connections;
      }
      // The list belongs to the io thread, so it is changed outside the lock. A connection is
      // counted and listed only once its WebSocket handshake has succeeded.
      self->m_State.sessions.push_back(self);
      self->Read();
    });
  }

  void Read() {
    m_Stream.async_read(m_Buffer, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
      // No further read is started after an error, which lets go of the session. Only a close
      // frame from the client brings a reason to record.
      if (error) {
        std::lock_guard lock(self->m_State.mutex);
        ++self->m_State.ended;
        if (error == websocket::error::closed) {
          const auto& reason = self->m_Stream.reason().reason;
          self->m_State.closeReasons.emplace_back(reason.data(), reason.size());
        }
        return;
      }
      const std::string text = beast::buffers_to_string(self->m_Buffer.data());
      // The next read appends to the buffer, so a message left in it would be joined to the
      // following one.
      self->m_Buffer.consume(self->m_Buffer.size());
      std::vector<std::string> replies;
      self->m_State.Heard(text, replies);
      for (std::string& reply : replies) self->Send(std::move(reply));
      self->Read();
    });
  }

  void WriteNext() {
    m_Stream.text(true);
    // The buffer only points at the text, so the front entry must stay until the handler pops it.
    // Adding to the back of a deque does not move it.
    m_Stream.async_write(asio::buffer(m_Outbox.front()),
                         [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                           self->m_Outbox.pop_front();
                           if (!error && !self->m_Outbox.empty()) self->WriteNext();
                         });
  }

  TestWebSocketServer::State& m_State;
  websocket::stream<Transport> m_Stream;
  beast::flat_buffer m_Buffer;
  std::deque<std::string> m_Outbox;
};

}  // namespace

void TestWebSocketServer::State::Accept() {
  acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
    // Closing the acceptor in Stop completes the pending accept with an error, which ends this
    // chain; Listen begins a new one.
    if (error) return;
    if (tls) {
      std::make_shared<SessionOf<true>>(std::move(socket), *this)->Start();
    } else {
      std::make_shared<SessionOf<false>>(std::move(socket), *this)->Start();
    }
    Accept();
  });
}

TestWebSocketServer::TestWebSocketServer(std::optional<TestCertificate> certificate)
    : m_State(std::make_unique<State>()) {
  // The context is set before Listen, since each accepted socket is made a TLS session or a plain
  // one by whether it exists.
  if (certificate) {
    m_State->tls.emplace(asio::ssl::context::tls_server);
    m_State->tls->use_certificate_chain(asio::buffer(certificate->certificatePem));
    m_State->tls->use_private_key(asio::buffer(certificate->privateKeyPem), asio::ssl::context::pem);
  }
  m_State->Listen();
  // Started after Listen, so the port is already known when the constructor returns and no other
  // thread is touching the state yet.
  m_State->thread = std::thread([state = m_State.get()] { state->io.run(); });
}

TestWebSocketServer::~TestWebSocketServer() {
  // Stop waits for an action on the io thread, so it has to come before the context is stopped and
  // the thread joined.
  Stop();
  m_State->work.reset();
  m_State->io.stop();
  m_State->thread.join();
}

std::string TestWebSocketServer::Url() const {
  return fmt::format("{}://127.0.0.1:{}/ws", m_State->tls ? "wss" : "ws", m_State->port);
}

void TestWebSocketServer::SetResponder(Responder responder) {
  std::lock_guard lock(m_State->mutex);
  m_State->responder = std::move(responder);
}

/// Runs on the server's thread and waits for it.
static void RunThere(TestWebSocketServer::State& state, std::function<void()> action) {
  std::promise<void> done;
  // The references stay valid because the caller waits for the action to finish. Calling this from
  // the io thread would block it on itself.
  asio::post(state.io, [&] {
    action();
    done.set_value();
  });
  done.get_future().wait();
}

void TestWebSocketServer::Push(const std::string& text) {
  // Returns once the text is queued on each session, not once it has been delivered.
  RunThere(*m_State, [&] { m_State->ForEachSession([&](Session& session) { session.Send(text); }); });
}

void TestWebSocketServer::CloseAll(const std::string& reason) {
  RunThere(*m_State, [&] { m_State->ForEachSession([&](Session& session) { session.Close(reason); }); });
}

void TestWebSocketServer::Stop() {
  RunThere(*m_State, [&] {
    beast::error_code ignored;
    m_State->acceptor.close(ignored);
    m_State->ForEachSession([](Session& session) { session.Drop(); });
    // Forgets the dropped sessions, so that a push after Start reaches only new connections.
    m_State->sessions.clear();
  });
}

void TestWebSocketServer::Start() {
  RunThere(*m_State, [&] { m_State->Listen(); });
}

std::vector<std::string> TestWebSocketServer::Received() const {
  std::lock_guard lock(m_State->mutex);
  return m_State->received;
}

int TestWebSocketServer::Connections() const {
  std::lock_guard lock(m_State->mutex);
  return m_State->connections;
}

int TestWebSocketServer::OpenConnections() const {
  std::lock_guard lock(m_State->mutex);
  // With three handshakes and one connection ended, this gives 2.
  return m_State->connections - m_State->ended;
}

std::vector<std::string> TestWebSocketServer::CloseReasons() const {
  std::lock_guard lock(m_State->mutex);
  return m_State->closeReasons;
}

}  // namespace tests
