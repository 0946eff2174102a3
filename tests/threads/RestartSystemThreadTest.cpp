// The soft restart cuts the push channel, whose threads read the player data that the restart destroys.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/RestartSystem.h"
#include "app/SingletonManager.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "core/Random.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/scene/World.h"
#include "framework/base/BaseComponent.h"
#include "framework/event/EventPool.h"
#include "net/KvWebSocket.h"
#include "tests/support/TempDir.h"
#include "tests/threads/support/TestWebSocketServer.h"

namespace app {
namespace {

using namespace std::chrono_literals;

bool WaitFor(const std::function<bool()>& test) {
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < end && !test()) std::this_thread::sleep_for(5ms);
  return test();
}

TEST(RestartSystemThreadTest, TheRestartCutsThePushChannelBeforeThePlayerDataGoes) {
  tests::TempDir dataDir;
  core::SteppedClock clock;
  core::Random random{1};
  engine::Engine engine{
      clock, random, {.assetFolder = engine::AssetSource::DefaultFolder(), .dataFolder = dataDir.Path()}};
  engine.GetWorld().Create("Framework").Add<framework::BaseComponent>();

  tests::TestWebSocketServer server;
  server.SetResponder([](const std::string& message) -> std::vector<std::string> {
    if (core::Json::Parse(message)["type"].AsInt() == 1000) {
      return {R"({"code":0,"msg_type":1000,"data":{"secret_key":"s"},"msg":""})"};
    }
    return {R"({"code":0,"msg_type":1001,"data":[],"msg":""})"};
  });
  net::KvWebSocket::Options options;
  options.heartbeatInterval = 50ms;
  options.reconnectInterval = 50ms;
  auto socket = std::make_shared<net::KvWebSocket>(
      server.Url(), net::KvWebSocket::Login{42, "token", "device"}, std::make_shared<net::SigningSecret>(),
      std::make_shared<framework::EventPool>(), options);
  SingletonManager::Instance().Initialize();
  data::DataUserInfoManager::Instance().Config().SetWebSocket(socket);
  socket->Connect();
  ASSERT_TRUE(WaitFor([&] { return socket->IsOpen(); }));
  // The secret is asked for on opening; once the server has it, nothing of ours is still on its way.
  ASSERT_TRUE(WaitFor([&] { return !server.Received().empty(); }));

  RestartSystem::Instance().Restart();
  EXPECT_FALSE(socket->IsOpen());
  EXPECT_FALSE(data::DataUserInfoManager::HasInstance());
  // A heartbeat sent just before the restart may still be on its way to the server.
  std::this_thread::sleep_for(100ms);
  const std::size_t received = server.Received().size();
  std::this_thread::sleep_for(300ms);  // several heartbeats' and reconnections' worth
  EXPECT_EQ(server.Received().size(), received);
  EXPECT_EQ(server.Connections(), 1);
  engine.GetWorld().Clear();
}

}  // namespace
}  // namespace app
