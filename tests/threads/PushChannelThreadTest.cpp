// The push channel's sockets are served on the backend's thread while the test pushes, cuts and stops from
// its own, and the clients beat from theirs.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio.hpp>
#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "backend/Signature.h"
#include "core/Json.h"
#include "tests/backend/support/SocketClient.h"

namespace backend {
namespace {

namespace asio = boost::asio;

/// Logs the device in over a connection of its own; answers the login's data.
core::Json Login(int port, const std::string& device) {
  const core::Json params = core::Json::Object({{"client_id", device}});
  core::Json block = core::Json::Object({{"version", "1.0.0"}, {"lang", "en"}, {"sig", nullptr}});
  block.Set("sig", Signature(block, params, Options().fallbackSecret));
  const std::string body = core::Json::Object({{"public", block}, {"params", params}}).Dump();
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
  const std::string request =
      "POST /login/device_login HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
      "Content-Type: application/json\r\nContent-Length: " +
      std::to_string(body.size()) + "\r\n\r\n" + body;
  asio::write(socket, asio::buffer(request));
  std::string reply;
  boost::system::error_code ended;
  asio::read(socket, asio::dynamic_buffer(reply), ended);
  return core::Json::Parse(reply.substr(reply.find("\r\n\r\n") + 4))["data"];
}

TEST(PushChannelThreadTest, SocketsBeatWhileTheTestPushesCutsAndStops) {
  LocalBackend server;
  constexpr int kPlayers = 3;
  constexpr int kBeats = 30;
  std::vector<core::Json> logins;
  for (int i = 0; i < kPlayers; ++i) logins.push_back(Login(server.Port(), "device-" + std::to_string(i)));

  std::atomic<int> answered = 0;
  std::vector<std::thread> players;
  for (const core::Json& login : logins) {
    players.emplace_back([&server, &answered, login] {
      tests::SocketClient socket(server.Port());
      const std::string beat = core::Json::Object({{"user_id", login["user_id"]},
                                                   {"token", login["token"]},
                                                   {"type", 1001},
                                                   {"data", core::Json::Object({{"foreground", 1}})}})
                                   .Dump();
      for (int i = 0; i < kBeats && socket.Send(beat); ++i) {
        while (const auto message = socket.Receive(std::chrono::milliseconds(50))) {
          if (core::Json::Parse(*message)["msg_type"].AsInt() == 1001) ++answered;
        }
      }
    });
  }
  for (int i = 0; i < 20; ++i) {
    server.GrantGold(1, logins[static_cast<std::size_t>(i % kPlayers)]["user_id"].AsInt());
    server.SendToSockets(R"({"code":0,"msg_type":2000})");
    server.SocketCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  server.CutSockets();
  server.Stop();
  for (std::thread& player : players) player.join();
  server.Start();

  EXPECT_GT(answered.load(), 0);
  int gold = 0;
  for (const core::Json& login : logins) gold += server.GetPlayer(login["user_id"].AsInt()).gold.ToInt();
  EXPECT_EQ(gold, 20);
}

}  // namespace
}  // namespace backend
