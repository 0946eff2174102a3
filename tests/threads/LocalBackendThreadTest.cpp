// The local backend serves on its own thread while tests steer it from theirs.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio.hpp>
#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "core/Json.h"

namespace backend {
namespace {

namespace asio = boost::asio;

/// One POST on a connection of its own; the whole reply as it came, or "" when the connection failed.
std::string PostOnce(int port, const std::string& path, const std::string& body) {
  try {
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
    // Asking for the connection to be closed lets the reply be read up to the end of the stream,
    // without working out its length.
    const std::string request =
        "POST /" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
        "Connection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    asio::write(socket, asio::buffer(request));
    std::string reply;
    boost::system::error_code error;
    // Reading to the end finishes with an end-of-file error even when all went well. The error is
    // therefore taken as a value and ignored; the throwing form would turn every complete reply
    // into an empty one.
    asio::read(socket, asio::dynamic_buffer(reply), error);
    return reply;
  } catch (const boost::system::system_error&) {
    return {};
  }
}

// Gives -1 for anything but a 200 reply with a complete header, so a cut or empty reply is never
// mistaken for code 0. The body starts 4 characters after the match, past the blank line.
int CodeOf(const std::string& reply) {
  const auto body = reply.find("\r\n\r\n");
  if (reply.rfind("HTTP/1.1 200", 0) != 0 || body == std::string::npos) return -1;
  return core::Json::Parse(reply.substr(body + 4))["code"].AsInt();
}

TEST(LocalBackendThreadTest, ServesWhileTheTestSteersAndStopsWithRequestsInFlight) {
  LocalBackend server;
  const std::string path = "version/check";
  const std::string body = R"({"public":{},"params":{}})";
  constexpr int kClients = 4;
  constexpr int kEach = 20;

  std::atomic<int> accepted = 0;
  std::atomic<int> refused = 0;
  std::atomic<int> done = 0;
  std::vector<std::thread> clients;
  clients.reserve(kClients);
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) {
        const int code = CodeOf(PostOnce(server.Port(), path, body));
        // Code 7 is the one that the steering loop sets through Refuse; any other outcome goes
        // uncounted and shows up in the sum below.
        if (code == 0) ++accepted;
        if (code == 7) ++refused;
      }
      ++done;
    });
  }
  for (int round = 0; round < 50; ++round) {
    server.Refuse(path, 7, "Not now.", 1);
    server.Hold(path, 1);
    server.OfferAppUpdate(round % 2, "Update", "");
    server.AdvanceTime(1);
    (void)server.Requests(path);
    server.ReleaseHeld();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A hold that is left may still catch a request: release until every client is through.
  server.ClearFaults();
  // Joining straight away could block for ever on a client whose request is still held, so the
  // releases go on until all have finished.
  while (done < kClients) {
    server.ReleaseHeld();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (std::thread& client : clients) client.join();
  // 4 clients with 20 requests each make 80; one failed connection or unexpected code leaves the
  // sum short.
  EXPECT_EQ(accepted + refused, kClients * kEach) << "every request had its reply";
  EXPECT_EQ(server.Requests(path).size(), static_cast<std::size_t>(kClients * kEach));

  server.Stall(path);
  server.Hold("resources/");
  std::thread stalled([&] { EXPECT_EQ(PostOnce(server.Port(), path, body), ""); });
  while (server.Requests(path).size() < kClients * kEach + 1) std::this_thread::yield();
  // The 81st request has been recorded by now, so Stop meets one in flight. It has to end that
  // connection, or the read would never return and the join would hang.
  server.Stop();
  stalled.join();
}

}  // namespace
}  // namespace backend
