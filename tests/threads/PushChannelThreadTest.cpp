// The push channel's sockets are served on the backend's thread while the test pushes, cuts and stops from
// its own, and the clients beat from theirs.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "core/Json.h"
#include "tests/backend/support/BackendLogin.h"
#include "tests/backend/support/SocketClient.h"

namespace backend {
namespace {

// Three clients beat on threads of their own while this thread grants gold, pushes, cuts and
// stops. Nothing here fixes the interleaving, so the checks at the end are only ones that hold for
// any order.
TEST(PushChannelThreadTest, SocketsBeatWhileTheTestPushesCutsAndStops) {
  LocalBackend server;
  constexpr int kPlayers = 3;
  constexpr int kBeats = 30;
  std::vector<core::Json> logins;
  logins.reserve(kPlayers);
  for (int i = 0; i < kPlayers; ++i)
    logins.push_back(tests::LoginOverHttp(server.Port(), "device-" + std::to_string(i)));

  std::atomic<int> answered = 0;
  std::vector<std::thread> players;
  players.reserve(logins.size());
  for (const core::Json& login : logins) {
    // Each thread takes its own copy of the login. The server and the counter are shared by
    // reference, which holds because the threads are joined before either goes.
    players.emplace_back([&server, &answered, login] {
      tests::SocketClient socket(server.Port());
      const std::string beat = core::Json::Object({{"user_id", login["user_id"]},
                                                   {"token", login["token"]},
                                                   {"type", 1001},
                                                   {"data", core::Json::Object({{"foreground", 1}})}})
                                   .Dump();
      // A failed send ends the beats early, so a client need not reach all 30 once its socket is
      // cut.
      for (int i = 0; i < kBeats && socket.Send(beat); ++i) {
        // Reads until 50 ms pass without a message. The pushed 2000 messages arrive on the same
        // socket, so only type 1001 counts as an answer.
        while (const auto message = socket.Receive(std::chrono::milliseconds(50))) {
          if (core::Json::Parse(*message)["msg_type"].AsInt() == 1001) ++answered;
        }
      }
    });
  }
  for (int i = 0; i < 20; ++i) {
    // Twenty grants over three players by i % 3 come to 7, 7 and 6, which is the 20 summed at the
    // end.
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
