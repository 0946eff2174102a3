#include <chrono>
#include <future>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "tests/backend/Http.h"

namespace backend {
namespace {

using ::testing::HasSubstr;

const std::string kPath = "version/check";
const std::string kRequest = R"({"public":{"lang":"en"},"params":{}})";

class TestControlsTest : public ::testing::Test {
 protected:
  tests::Fetched Check(long timeoutMilliseconds = 10000) {
    return tests::Fetch(server.Address() + "/" + kPath, {.method = "POST",
                                                         .body = kRequest,
                                                         .headers = {{"Content-Type", "application/json"}},
                                                         .timeoutMilliseconds = timeoutMilliseconds});
  }

  static int Code(const tests::Fetched& fetched) { return core::Json::Parse(fetched.body)["code"].AsInt(); }

  /// Waits, in real time, until the backend has seen so many requests.
  void AwaitRequests(std::size_t count) {
    for (int i = 0; i < 500 && server.Requests(kPath).size() < count; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(server.Requests(kPath).size(), count);
  }

  LocalBackend server;
};

TEST_F(TestControlsTest, FaultsOfAPathApplyInTheirOrderAndRunOut) {
  server.Refuse(kPath, 61008, "Try again.", 2);
  server.Fail(kPath, 1);
  server.Answer(kPath, R"({"code":0,"data":null,"msg":"","time":1})", 1);
  server.LoseReply(kPath, 1);
  server.Rewrite(
      kPath, [](core::Json& reply) { reply.At("data").At("version_update").Set("types", 1); }, 1);

  const tests::Fetched refused = Check();
  EXPECT_EQ(refused.status, 200);
  const core::Json reply = core::Json::Parse(refused.body);
  EXPECT_EQ(reply["code"].AsInt(), 61008);
  EXPECT_EQ(reply["msg"].AsString(), "Try again.");
  EXPECT_EQ(Code(Check()), 61008);
  EXPECT_EQ(Check().status, 500);
  EXPECT_EQ(core::Json::Parse(Check().body)["data"], core::Json());
  EXPECT_EQ(Check().status, 500);
  EXPECT_EQ(core::Json::Parse(Check().body)["data"]["version_update"]["types"].AsInt(), 1);
  const tests::Fetched plain = Check();
  EXPECT_EQ(Code(plain), 0);
  EXPECT_EQ(core::Json::Parse(plain.body)["data"]["version_update"]["types"].AsInt(), 0);

  EXPECT_EQ(server.Requests(kPath).size(), 7u);
  EXPECT_EQ(server.Requests(kPath)[2].reply, "Failed on purpose.\n");
  server.ForgetTraffic();
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(TestControlsTest, AFaultForAlwaysHoldsUntilCleared) {
  server.Refuse(kPath, 5, "No.");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Code(Check()), 5);
  server.ClearFaults();
  EXPECT_EQ(Code(Check()), 0);
}

TEST_F(TestControlsTest, AStalledRequestIsNeverAnsweredAndStopEndsIt) {
  server.Stall(kPath, 1);
  const tests::Fetched stalled = Check(/*timeoutMilliseconds=*/300);
  EXPECT_EQ(stalled.status, 0);
  EXPECT_THAT(stalled.error, HasSubstr("imeout"));
  EXPECT_EQ(server.Requests(kPath).at(0).reply, "");

  server.Stall(kPath, 1);
  auto waiting = std::async(std::launch::async, [this] { return Check(); });
  AwaitRequests(2);
  server.Stop();
  const tests::Fetched cut = waiting.get();  // without the Stop this would run into its 10 s limit
  EXPECT_EQ(cut.status, 0);
  EXPECT_THAT(cut.error, ::testing::Not(HasSubstr("imeout")));
  EXPECT_EQ(Check().status, 0);

  const int port = server.Port();
  server.Start();
  EXPECT_EQ(server.Port(), port);
  EXPECT_EQ(Code(Check()), 0);
}

TEST_F(TestControlsTest, AHeldReplyComesOnRelease) {
  server.Hold(kPath, 1);
  auto waiting = std::async(std::launch::async, [this] { return Check(); });
  AwaitRequests(1);
  EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
  EXPECT_EQ(server.Requests(kPath)[0].reply, "");
  server.ReleaseHeld();
  EXPECT_EQ(Code(waiting.get()), 0);
  EXPECT_EQ(core::Json::Parse(server.Requests(kPath)[0].reply)["code"].AsInt(), 0);
}

TEST_F(TestControlsTest, ADelayedReplyComesWhole) {
  server.Delay(kPath, 50, 1);
  EXPECT_EQ(Code(Check()), 0);
}

TEST(BackendTimeTest, FollowsItsClockAndMovesOnlyWhenTold) {
  core::SteppedClock clock(1767225600'000);  // 2026-01-01 00:00 UTC
  LocalBackend server({.clock = &clock});
  EXPECT_EQ(server.Now(), 1767225600);
  clock.Advance(90.5);
  EXPECT_EQ(server.Now(), 1767225690);
  server.AdvanceTime(10);
  EXPECT_EQ(server.Now(), 1767225700);
  server.SetTime(1767312000 - 30);  // half a minute before the next midnight
  EXPECT_EQ(server.Now(), 1767311970);

  const struct {
    int left;
    std::int64_t expected;
  } cases[] = {{30, 1767311970}, {60, 1767398340}, {1, 1767311999}, {86400, 1767312000}};
  for (const auto& c : cases) {
    server.SetTime(1767311970);
    server.SetSecondsLeftToday(c.left);
    EXPECT_EQ(server.Now(), c.expected) << c.left;
  }
  EXPECT_THROW(server.SetSecondsLeftToday(0), std::invalid_argument);
}

}  // namespace
}  // namespace backend
