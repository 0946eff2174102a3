#include "tests/backend/support/SocketClient.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace tests {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

// The socket is used on the client's own thread only; the test's thread posts to it.
struct SocketClient::Core {
  asio::io_context io;
  websocket::stream<asio::ip::tcp::socket> socket{io};
  beast::flat_buffer buffer;
  std::deque<std::string> outbox;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable arrived;
  std::deque<std::string> inbox;
  bool closed = false;

  void Read() {
    socket.async_read(buffer, [this](beast::error_code error, std::size_t) {
      const std::lock_guard lock(mutex);
      if (error) {
        closed = true;
      } else {
        inbox.push_back(beast::buffers_to_string(buffer.data()));
        buffer.consume(buffer.size());
      }
      arrived.notify_all();
      if (!error) Read();
    });
  }

  void Write() {
    socket.async_write(asio::buffer(outbox.front()), [this](beast::error_code error, std::size_t) {
      if (error) return;
      outbox.pop_front();
      if (!outbox.empty()) Write();
    });
  }
};

SocketClient::SocketClient(int port, const std::string& target) : m_Core(std::make_unique<Core>()) {
  Core& core = *m_Core;
  core.socket.next_layer().connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
  core.socket.handshake("127.0.0.1:" + std::to_string(port), target);
  core.socket.text(true);
  core.Read();
  core.thread = std::thread([&core] { core.io.run(); });
}

SocketClient::~SocketClient() {
  Core& core = *m_Core;
  asio::post(core.io, [&core] {
    boost::system::error_code ignored;
    core.socket.next_layer().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    core.socket.next_layer().close(ignored);
  });
  core.thread.join();
}

bool SocketClient::Send(const std::string& text) {
  {
    const std::lock_guard lock(m_Core->mutex);
    if (m_Core->closed) return false;
  }
  Core& core = *m_Core;
  asio::post(core.io, [&core, text] {
    core.outbox.push_back(text);
    if (core.outbox.size() == 1) core.Write();
  });
  return true;
}

std::optional<std::string> SocketClient::Receive(std::chrono::milliseconds wait) {
  std::unique_lock lock(m_Core->mutex);
  m_Core->arrived.wait_for(lock, wait, [this] { return !m_Core->inbox.empty() || m_Core->closed; });
  if (m_Core->inbox.empty()) return std::nullopt;
  std::string text = std::move(m_Core->inbox.front());
  m_Core->inbox.pop_front();
  return text;
}

bool SocketClient::AwaitClosed(std::chrono::milliseconds wait) {
  std::unique_lock lock(m_Core->mutex);
  return m_Core->arrived.wait_for(lock, wait, [this] { return m_Core->closed; });
}

}  // namespace tests
