/*
 * Checks the socket that runs beside the HTTP requests, from both ends: what arrives on the
 * socket, and what the HTTP side then accepts. A player logs in over HTTP, asks on the socket for
 * a secret with a message of type 1000, and signs later HTTP requests with it. The other tests
 * cover heartbeats, pushes to the player's sockets, and a backend that is stopped and started
 * again. Server and tests share one stepped clock, so time passes for the secrets when a test
 * advances it.
 */
#include <chrono>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "tests/backend/ApiClient.h"
#include "tests/backend/support/SocketClient.h"

namespace backend {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

class PushChannelTest : public ::testing::Test {
 protected:
  void SetUp() override { client.Login("device-1"); }

  std::string SecretRequest() const {
    return core::Json::Object({{"type", 1000},
                               {"user_id", client.UserId()},
                               {"data", core::Json::Object({{"android_id", "a1b2c3"}})},
                               {"token", client.Token()}})
        .Dump();
  }

  std::string Heartbeat(const std::string& token) const {
    return core::Json::Object({{"user_id", client.UserId()},
                               {"token", token},
                               {"type", 1001},
                               {"data", core::Json::Object({{"foreground", 1}})}})
        .Dump();
  }

  // Returns a null Json when nothing arrives, so that the caller's checks fail on it instead of
  // the test reading an empty optional.
  static core::Json Next(tests::SocketClient& socket) {
    const std::optional<std::string> text = socket.Receive();
    EXPECT_TRUE(text) << "nothing arrived";
    return text ? core::Json::Parse(*text) : core::Json();
  }

  // Besides fetching a secret, this message names the player and token behind the socket, which a
  // test needs before it can expect pushes there. A reply without a secret gives an empty string.
  std::string AskSecret(tests::SocketClient& socket) const {
    socket.Send(SecretRequest());
    const core::Json reply = Next(socket);
    EXPECT_EQ(reply["code"].AsInt(), 0) << reply;
    EXPECT_EQ(reply["msg_type"].AsInt(), 1000);
    return reply["data"]["secret_key"].IsString() ? reply["data"]["secret_key"].AsString() : std::string();
  }

  // Signs with a copy of the client, so the fixture's client keeps its own secret and token. The
  // copy carries the current token, so a 403 here speaks of the secret and not of the login.
  int LevelInfoCode(const std::string& secret) {
    tests::ApiClient signer = client;
    signer.SetSecret(secret);
    return signer.Call("login/user_level_info", core::Json::Object({{"user_id", client.UserId()}}))["code"]
        .AsInt();
  }

  /// Stands still, so that a second that passes cannot change what the replies say.
  core::SteppedClock clock{1767225600000 + 12 * 3600 * 1000};
  // The server holds a pointer to the clock, so the clock has to be declared before it and is
  // destroyed after it.
  LocalBackend server{{.clock = &clock}};
  tests::ApiClient client{server.Address(), Options().fallbackSecret};
};

TEST_F(PushChannelTest, TheSecretFromTheSocketIsRequiredOnceThePhoneHasUsedIt) {
  const std::string fallback = Options().fallbackSecret;
  tests::SocketClient socket(server.Port());
  socket.Send(SecretRequest());
  const core::Json reply = Next(socket);
  EXPECT_THAT(tests::MemberNames(reply),
              ElementsAre("code", "msg_type", "data", "msg", "curr_timestamp", "zero_timestamp"));
  EXPECT_THAT(tests::MemberNames(reply["data"]), ElementsAre("extra_params", "notify_type", "secret_key"));
  const std::string secret = reply["data"]["secret_key"].AsString();
  EXPECT_THAT(secret, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(reply["curr_timestamp"].AsInt64(), server.Now());

  // Handing out the new secret does not yet retire the old one; its first use on the next line
  // starts the change.
  EXPECT_EQ(LevelInfoCode(fallback), 0) << "a request may still be on its way";
  EXPECT_EQ(LevelInfoCode(secret), 0);
  EXPECT_EQ(LevelInfoCode(fallback), 0) << "nor is the old secret dropped at once";
  // Steps past the time for which the replaced secret is still taken. From here on the fallback is
  // refused like any unknown text.
  server.AdvanceTime(61);
  EXPECT_EQ(LevelInfoCode(fallback), 403);
  EXPECT_EQ(LevelInfoCode("anything"), 403);
  EXPECT_EQ(LevelInfoCode(secret), 0);

  // A reconnected socket asks again; the newer secret takes over in the same way.
  const std::string newer = AskSecret(socket);
  EXPECT_NE(newer, secret);
  // The same order as before: the older secret holds until the newer one is used, and for a while
  // after that.
  EXPECT_EQ(LevelInfoCode(secret), 0);
  EXPECT_EQ(LevelInfoCode(newer), 0);
  server.AdvanceTime(61);
  EXPECT_EQ(LevelInfoCode(secret), 403);
  EXPECT_EQ(LevelInfoCode(newer), 0);

  // A new login starts from the fallback again.
  client.Login("device-1");
  // The login gave the client a new token, which the signer copies, so this refusal is due to the
  // secret from the earlier session.
  EXPECT_EQ(LevelInfoCode(newer), 403);
  EXPECT_EQ(LevelInfoCode(fallback), 0);
}

TEST_F(PushChannelTest, HeartbeatsAreAnsweredAndABadTokenOrMessageIsNot) {
  tests::SocketClient socket(server.Port());
  socket.Send("not json at all");
  // The type of a heartbeat, but with neither user nor token. Neither this message nor the one
  // before it may be answered or close the socket: the first reply that arrives has to be that of
  // the valid heartbeat.
  socket.Send(R"({"type":1001})");
  socket.Send(Heartbeat(client.Token()));
  const core::Json beat = Next(socket);
  EXPECT_EQ(beat["code"].AsInt(), 0) << beat;
  EXPECT_EQ(beat["msg_type"].AsInt(), 1001);
  EXPECT_EQ(server.SocketCount(), 1);

  // A wrong token does get a reply, with code 401 and the type of the message it answers, and then
  // the backend drops the socket: the count goes from 1 to 0.
  socket.Send(Heartbeat("stale-token"));
  const core::Json refused = Next(socket);
  EXPECT_EQ(refused["code"].AsInt(), 401);
  EXPECT_EQ(refused["msg_type"].AsInt(), 1001);
  EXPECT_EQ(refused["data"]["secret_key"].IsNull(), true);
  EXPECT_EQ(server.SocketCount(), 0);
  // Unanswered messages are recorded too: two malformed ones and two heartbeats make four.
  EXPECT_EQ(server.SocketMessages().size(), 4u);
  EXPECT_ANY_THROW(tests::SocketClient(server.Port(), "/elsewhere")) << "sockets are at /socket alone";
}

TEST_F(PushChannelTest, APushReachesThePlayersSocketsAndNoOneElses) {
  tests::SocketClient mine(server.Port());
  tests::SocketClient stranger(server.Port());
  // Only this socket says whose it is. The stranger stays connected but sends nothing, so no push
  // may reach it.
  AskSecret(mine);

  server.GrantGold(250);
  const core::Json push = Next(mine);
  // Compares the dumped text, so the order of the members counts as well as their values. At noon,
  // Now() % 86400 is 43200, and zero_timestamp is the midnight twelve hours earlier.
  EXPECT_EQ(push.Dump(),
            core::Json::Object(
                {{"code", 0},
                 {"msg_type", 2000},
                 {"data", core::Json::Parse(R"({"extra_params":{"award_amount":250},"notify_type":1})")},
                 {"msg", ""},
                 {"curr_timestamp", server.Now()},
                 {"zero_timestamp", server.Now() - server.Now() % 86400}})
                .Dump());
  EXPECT_EQ(server.GetPlayer().gold, core::Decimal(250));

  // Push sends the message alone and leaves the balance at 0, whereas GrantGold above also
  // credited the gold it told of.
  server.Push(3, core::Json::Object({{"banknote", "1.5"}}));
  EXPECT_EQ(Next(mine)["data"]["extra_params"]["banknote"].AsString(), "1.5");
  EXPECT_EQ(server.GetPlayer().inviteBalance, core::Decimal(0));
  server.OfferLuckyWithdraw();
  EXPECT_EQ(Next(mine)["data"].Dump(), R"({"extra_params":{"is_display":true},"notify_type":6})");
  // Silence can be shown only by waiting. The check comes after three pushes and before the
  // sockets are cut, so a push sent to the wrong socket would have had time to show.
  EXPECT_FALSE(stranger.Receive(std::chrono::milliseconds(200)));

  server.CutSockets();
  EXPECT_TRUE(mine.AwaitClosed());
  EXPECT_TRUE(stranger.AwaitClosed());
}

TEST_F(PushChannelTest, ABackendStartedAgainTakesNewSocketsAndHandsOutANewSecret) {
  std::string before;
  {
    // The inner scope ends the first socket before the backend starts again, while the secret it
    // fetched outlives it for the comparison.
    tests::SocketClient socket(server.Port());
    before = AskSecret(socket);
    server.Stop();
    EXPECT_TRUE(socket.AwaitClosed());
  }
  server.Start();
  tests::SocketClient socket(server.Port());
  const std::string after = AskSecret(socket);
  EXPECT_NE(after, before);
  // The client logged in before the stop and has not done so since, so its token and player must
  // have survived the restart although the secret is a new one.
  EXPECT_EQ(LevelInfoCode(after), 0);
}

}  // namespace
}  // namespace backend
