// The game's push client against the local backend: the two are written apart, from the same description
// of the wire.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "core/Json.h"
#include "framework/event/EventPool.h"
#include "net/KvWebSocket.h"
#include "net/WebScoketBroadcastEventArgs.h"
#include "tests/backend/support/BackendLogin.h"

namespace net {
namespace {

using namespace std::chrono_literals;

// Logs in over HTTP, opens a KvWebSocket at the address from the login reply, and checks the
// signing secret, the gold pushes and the recovery after a server restart end to end. SetUp builds
// the client from that login and subscribes a handler that adds awards to gold. The handler runs
// when WaitFor dispatches the event pool on the test's own thread, so gold needs no lock, and an
// expectation on it can only come true inside a WaitFor.
class KvWebSocketBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    login = tests::LoginOverHttp(server.Port(), "device-1");
    KvWebSocket::Options options;
    options.heartbeatInterval = 100ms;
    options.reconnectInterval = 60ms;
    client = std::make_unique<KvWebSocket>(
        login["ws"].AsString(),
        KvWebSocket::Login{login["user_id"].AsInt(), login["token"].AsString(), "a1b2c3"}, secret, events,
        options);
    subscription =
        events->Subscribe(WebScoketBroadcastEventArgs::EventId(), [this](const framework::GameEvent& e) {
          const auto& push = static_cast<const WebScoketBroadcastEventArgs&>(e);
          // Replies are broadcast through the same event, so the type and the presence of
          // parameters are checked before the amount is read.
          if (push.notify_type == 1 && push.extraParams) gold += (*push.extraParams)["award_amount"].AsInt();
        });
  }

  void TearDown() override { client.reset(); }

  /// Dispatches the events, as the main thread does once a frame, until the test passes.
  bool WaitFor(const std::function<bool()>& test) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < end) {
      events->Dispatch();
      if (test()) return true;
      std::this_thread::sleep_for(5ms);
    }
    return test();
  }

  // Signs with the secret passed in, not the one in force, so a test can tell whether the server
  // honours that very secret.
  int LevelInfoCode(const std::string& signingSecret) {
    return tests::PostSigned(server.Port(), "login/user_level_info",
                             core::Json::Object({{"user_id", login["user_id"]}}), login["token"].AsString(),
                             signingSecret)["code"]
        .AsInt();
  }

  backend::LocalBackend server;
  core::Json login;
  std::shared_ptr<SigningSecret> secret = std::make_shared<SigningSecret>();
  std::shared_ptr<framework::EventPool> events = std::make_shared<framework::EventPool>();
  engine::Subscription subscription;
  std::unique_ptr<KvWebSocket> client;
  int gold = 0;
};

TEST_F(KvWebSocketBackendTest, TheSecretArrivesAPushCreditsGoldAndARestartBringsANewSecret) {
  client->Connect();
  ASSERT_TRUE(WaitFor([&] { return !secret->Get().empty(); }));
  const std::string first = secret->Get();
  EXPECT_EQ(LevelInfoCode(first), 0);

  // The grant needs a connection to go out on, so the server must have counted the socket first.
  ASSERT_TRUE(WaitFor([&] { return server.SocketCount() == 1; }));
  server.GrantGold(250);
  EXPECT_TRUE(WaitFor([&] { return gold == 250; }));

  server.Stop();
  server.Start();
  ASSERT_TRUE(WaitFor([&] { return secret->Get() != first; })) << "reconnected and asked again";
  EXPECT_EQ(LevelInfoCode(secret->Get()), 0);
  ASSERT_TRUE(WaitFor([&] { return server.SocketCount() == 1; }));
  server.GrantGold(5);
  // The total runs on across the restart: 250 + 5 = 255. Had the first push come again before this
  // one, the sum would jump to 505 and never match.
  EXPECT_TRUE(WaitFor([&] { return gold == 255; }));
}

}  // namespace
}  // namespace net
