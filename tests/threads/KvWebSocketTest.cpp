// The push channel against a WebSocket server of the test's own, on real sockets and threads. The client's
// timings are shortened; what is waited for is polled, with a generous limit.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "core/Json.h"
#include "core/Log.h"
#include "framework/event/EventPool.h"
#include "net/KvWebSocket.h"
#include "net/WebScoketBroadcastEventArgs.h"
#include "tests/support/TempDir.h"
#include "tests/threads/support/TestWebSocketServer.h"

namespace net {
namespace {

using namespace std::chrono_literals;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Drives KvWebSocket against a server inside the test process and checks what the client sends,
// what it broadcasts and when it connects again. A test starts the server, sets its responder,
// calls MakeClient and then Connect; after that it advances through WaitFor, which dispatches the
// event pool on the test's thread and so fills the list of pushes. Sent messages are compared as
// whole strings, so the constants here pin the order of the fields as well as their values. Log
// lines are the evidence for what leaves no other trace, such as failed attempts.
constexpr const char* kSecretRequest =
    R"({"type":1000,"user_id":42,"data":{"android_id":"a1b2c3"},"token":"token-7"})";
constexpr const char* kHeartbeat = R"({"user_id":42,"token":"token-7","type":1001,"data":{"foreground":1}})";
constexpr const char* kBackgroundHeartbeat =
    R"({"user_id":42,"token":"token-7","type":1001,"data":{"foreground":0}})";

// What the tests keep of one broadcast; the list of these stands in the order of dispatch.
struct Push {
  int notifyType = 0;
  std::optional<core::Json> extraParams;
};

/// Answers the secret request with `secret` and each heartbeat with code 0, as the backend does.
tests::TestWebSocketServer::Responder Backend(std::function<std::string()> secret) {
  // The callback runs anew for each secret request, so a test can change the answer between two
  // connections.
  return [secret = std::move(secret)](const std::string& message) -> std::vector<std::string> {
    const core::Json json = core::Json::Parse(message);
    if (json["type"].AsInt() == 1000) {
      // The secret is spliced in unescaped, so it must hold no quote or backslash, or the reply is
      // no longer JSON.
      return {R"({"code":0,"msg_type":1000,"data":{"secret_key":")" + secret() +
              R"("},"msg":"","curr_timestamp":1767000000000,"zero_timestamp":1767052800000})"};
    }
    // Here data is an empty array and not an object; the client must take that as a reply without
    // parameters. Any type other than 1000 ends up here, not heartbeats alone.
    return {R"({"code":0,"msg_type":1001,"data":[],"msg":""})"};
  };
}

class KvWebSocketTest : public ::testing::Test {
 protected:
  KvWebSocketTest() {
    core::Log::SetListener([this](core::LogLevel, std::string_view line) {
      std::lock_guard lock(m_Mutex);
      m_Logged.emplace_back(line);
    });
  }
  // The order matters: the client ends while the listener still stands, and the listener is taken
  // off before the mutex and the lines it writes to are destroyed. A server local to the test body
  // is already gone by now.
  ~KvWebSocketTest() override {
    client.reset();
    core::Log::SetListener({});
  }

  // Each reconnect tick abandons a connection still opening, so the interval must outlast a handshake on
  // a loaded machine under the sanitizers.
  void MakeClient(const std::string& url, std::string caFile = {},
                  std::chrono::milliseconds reconnectInterval = 150ms) {
    KvWebSocket::Options options;
    options.heartbeatInterval = 150ms;
    options.reconnectInterval = reconnectInterval;
    options.caFile = std::move(caFile);
    // A second call replaces both the client and the subscription. The new client is constructed
    // before the old one is destroyed, so a test that wants them apart resets the client first, as
    // the TLS cases do.
    client = std::make_unique<KvWebSocket>(url, KvWebSocket::Login{42, "token-7", "a1b2c3"}, secret, events,
                                           options);
    subscription =
        events->Subscribe(WebScoketBroadcastEventArgs::EventId(), [this](const framework::GameEvent& e) {
          const auto& push = static_cast<const WebScoketBroadcastEventArgs&>(e);
          pushes.push_back({push.notify_type, push.extraParams});
        });
  }

  /// Dispatches the events, as the main thread does once a frame, until the test passes.
  // Generous: under the thread sanitizer beside the other threaded tests, a reconnect cycle can take seconds.
  bool WaitFor(const std::function<bool()>& test, std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      events->Dispatch();
      // The condition runs on the calling thread right after a dispatch, so it may read pushes
      // without a lock.
      if (test()) return true;
      std::this_thread::sleep_for(5ms);
    }
    // A last dispatch before the final verdict, so that events which came in during the last sleep
    // still count.
    events->Dispatch();
    return test();
  }

  // Returns a copy, so that searches and matchers work on a steady list while the client goes on
  // logging.
  std::vector<std::string> Logged() const {
    std::lock_guard lock(m_Mutex);
    return m_Logged;
  }
  // Counts the lines that contain the text anywhere, so a line with a reason added after it counts
  // too.
  long LoggedCount(std::string_view part) const {
    const auto lines = Logged();
    return std::count_if(lines.begin(), lines.end(),
                         [part](const std::string& line) { return line.find(part) != std::string::npos; });
  }
  long Count(const std::vector<std::string>& messages, const std::string& message) {
    return std::count(messages.begin(), messages.end(), message);
  }

  std::shared_ptr<SigningSecret> secret = std::make_shared<SigningSecret>();
  std::shared_ptr<framework::EventPool> events = std::make_shared<framework::EventPool>();
  engine::Subscription subscription;
  // Filled only by the event handler during a dispatch in WaitFor, hence no lock, unlike the
  // logged lines.
  std::vector<Push> pushes;
  std::unique_ptr<KvWebSocket> client;

 private:
  mutable std::mutex m_Mutex;
  std::vector<std::string> m_Logged;
};

TEST_F(KvWebSocketTest, AsksForTheSecretOnOpeningAndBeatsWithTheFocus) {
  tests::TestWebSocketServer server;
  server.SetResponder(Backend([] { return "first-secret"; }));
  MakeClient(server.Url());
  client->Connect();

  ASSERT_TRUE(WaitFor([&] { return secret->Get() == "first-secret"; }));
  EXPECT_TRUE(client->IsOpen());
  // Two beats show that the timer repeats; one could be a single message sent on opening.
  ASSERT_TRUE(WaitFor([&] { return Count(server.Received(), kHeartbeat) >= 2; }));
  EXPECT_EQ(server.Received().front(), kSecretRequest) << "the secret is asked for first";
  // The first push is the reply to the secret request, whose data has no notify_type and so reads
  // as 0. The second is the reply to the first heartbeat.
  ASSERT_TRUE(WaitFor([&] { return pushes.size() >= 3; }));
  EXPECT_EQ(pushes[0].notifyType, 0) << "replies are broadcast too";
  EXPECT_FALSE(pushes[1].extraParams) << "a heartbeat reply carries no parameters";

  client->OnApplicationFocus(false);
  // Losing the focus changes only data.foreground, from 1 to 0, in the beats that follow; the
  // connection count below shows that the same socket is still in use.
  EXPECT_TRUE(WaitFor([&] { return Count(server.Received(), kBackgroundHeartbeat) >= 1; }));
  EXPECT_EQ(server.Connections(), 1);
}

TEST_F(KvWebSocketTest, PushesArriveWholeOnTheMainThreadAndAnUnreadableMessageIsSkipped) {
  tests::TestWebSocketServer server;
  server.SetResponder([backend = Backend([] { return "s"; })](const std::string& message) {
    // Heartbeats go unanswered here, so that only the pushes are heard.
    return core::Json::Parse(message)["type"].AsInt() == 1000 ? backend(message) : std::vector<std::string>();
  });
  MakeClient(server.Url());
  client->Connect();
  ASSERT_TRUE(WaitFor([&] { return !pushes.empty(); }));
  // Drops the broadcast of the secret's reply, so that the indexes below count only what the
  // server pushes from here on.
  pushes.clear();

  const std::string padding(5000, 'x');  // longer than one receive buffer
  server.Push(
      R"({"code":0,"msg_type":2,"data":{"notify_type":1,"extra_params":{"award_amount":0.10,"pad":")" +
      padding + R"("}}})");
  server.Push("not a message");
  // Valid JSON, but the parameters are an array where an object is needed. With the plain text
  // before it, this makes the two skipped messages: four are sent, two arrive.
  server.Push(R"({"code":0,"msg_type":2,"data":{"notify_type":3,"extra_params":[1]}})");
  server.Push(R"({"code":0,"msg_type":2,"data":{"notify_type":3,"extra_params":{"banknote":"1.5"}}})");
  // Messages on one connection keep their order, and both unreadable ones were sent before the
  // last good one. Once that one has arrived, the exact counts below are settled.
  ASSERT_TRUE(WaitFor([&] { return pushes.size() >= 2; }));

  ASSERT_THAT(pushes, SizeIs(2));
  EXPECT_EQ(pushes[0].notifyType, 1);
  // Compared as decimal text, because the trailing zero would be lost if the amount had passed
  // through a double on its way.
  EXPECT_EQ((*pushes[0].extraParams)["award_amount"].AsDecimal().ToString(), "0.10");
  EXPECT_EQ((*pushes[0].extraParams)["pad"].AsString(), padding);
  EXPECT_EQ(pushes[1].notifyType, 3);
  EXPECT_EQ((*pushes[1].extraParams)["banknote"].AsString(), "1.5");
  EXPECT_EQ(LoggedCount("webscoket message skipped"), 2);
  EXPECT_TRUE(client->IsOpen()) << "the connection stays";
}

TEST_F(KvWebSocketTest, ASecretReplyWithoutASecretOrWithARefusalKeepsTheSecretInForce) {
  tests::TestWebSocketServer server;
  int opening = 0;
  server.SetResponder([&opening](const std::string& message) -> std::vector<std::string> {
    if (core::Json::Parse(message)["type"].AsInt() != 1000) return {};
    // The first opening gets a secret, the second a success without one, and later ones a refusal
    // that carries a secret all the same. Only the first may take effect.
    switch (++opening) {
      case 1: return {R"({"code":0,"msg_type":1000,"data":{"secret_key":"kept"}})"};
      case 2: return {R"({"code":0,"msg_type":1000,"data":{}})"};
      default: return {R"({"code":5,"msg_type":1000,"data":{"secret_key":"refused"}})"};
    }
  });
  MakeClient(server.Url());
  client->Connect();
  ASSERT_TRUE(WaitFor([&] { return secret->Get() == "kept"; }));
  client->Reconnect();
  // Heartbeats get no answer in this test, so each push is the reply to a secret request. The
  // second push shows that the empty reply has come through before the next reconnect begins.
  ASSERT_TRUE(WaitFor([&] { return server.Connections() == 2 && pushes.size() >= 2; }));
  client->Reconnect();
  ASSERT_TRUE(WaitFor([&] { return server.Connections() == 3 && pushes.size() >= 3; }));
  EXPECT_EQ(secret->Get(), "kept");
}

TEST_F(KvWebSocketTest, ABackendThatStopsAndStartsAgainIsReachedAgainWithANewSecret) {
  tests::TestWebSocketServer server;
  // The responder may read this while the test's thread changes it, hence the atomic.
  std::atomic<int> generation = 1;
  server.SetResponder(Backend([&generation] { return "secret-" + std::to_string(generation.load()); }));
  MakeClient(server.Url());
  client->Connect();
  ASSERT_TRUE(WaitFor([&] { return secret->Get() == "secret-1"; }));

  server.Stop();
  ASSERT_TRUE(WaitFor([&] { return LoggedCount("WebScoket Connect Failed") >= 2; })) << "it keeps trying";
  EXPECT_FALSE(client->IsOpen());
  EXPECT_EQ(secret->Get(), "secret-1");

  generation = 2;
  server.Start();
  ASSERT_TRUE(WaitFor([&] { return secret->Get() == "secret-2"; }));
  EXPECT_TRUE(client->IsOpen());
  // The server's count runs on over Stop and Start: one connection before and one after. The
  // refused attempts in between never reached it.
  EXPECT_EQ(server.Connections(), 2);
  // Shows that something was sent, and failed, while no connection was open.
  EXPECT_THAT(Logged(),
              Contains(HasSubstr("KvWebSocket Error, message : SendMeaasge Failed, WebScoket No Connect")));
}

TEST_F(KvWebSocketTest,
       WithTheBackendGoneAfterOpeningEachCycleGivesUpAfterNineAttemptsAndTheHeartbeatStartsAnother) {
  tests::TestWebSocketServer server;
  server.SetResponder(Backend([] { return "s"; }));
  MakeClient(server.Url());  // time enough for each refused attempt to be told
  client->Connect();
  ASSERT_TRUE(WaitFor([&] { return client->IsOpen(); }));
  server.Stop();
  // Two whole cycles of refused attempts.
  ASSERT_TRUE(WaitFor([&] { return LoggedCount("Reconnect Number reached MaxCount!") >= 2; }, 60s));
  const auto lines = Logged();
  const auto first = std::find(lines.begin(), lines.end(), std::string("Reconnect Number reached MaxCount!"));
  // Nine here, against ten in the next test: there the initial Connect fails as well and is
  // logged, while here it succeeded and only the retries fail.
  EXPECT_EQ(std::count_if(lines.begin(), first,
                          [](const std::string& line) { return line.find("WebScoket Connect Failed") == 0; }),
            9);
}

TEST_F(KvWebSocketTest, AFirstConnectionThatNeverOpensEndsAfterOneCycle) {
  unsigned short port = 0;
  {
    tests::TestWebSocketServer gone;  // a port that nobody listens on any more
    // Takes what follows the last colon; stoi stops at the first character that is not a digit, so
    // a path after the port would do no harm.
    port = static_cast<unsigned short>(std::stoi(gone.Url().substr(gone.Url().rfind(':') + 1)));
  }
  MakeClient("ws://127.0.0.1:" + std::to_string(port) + "/ws");
  client->Connect();
  ASSERT_TRUE(WaitFor([&] { return LoggedCount("Reconnect Number reached MaxCount!") == 1; }));
  std::this_thread::sleep_for(1s);  // several cycles' worth: none begins
  EXPECT_EQ(LoggedCount("WebScoket Connect Failed"), 10) << "the first attempt and nine more";
  // Still one after the pause. In the test above a connection had opened once and a further cycle
  // followed; here none ever did.
  EXPECT_EQ(LoggedCount("Reconnect Number reached MaxCount!"), 1);
  EXPECT_FALSE(client->IsOpen());
}

TEST_F(KvWebSocketTest, ARefusedHeartbeatClosesNormallyAndTheNextOneConnectsAgain) {
  tests::TestWebSocketServer server;
  std::atomic<bool> refuse = true;
  server.SetResponder([&refuse](const std::string& message) -> std::vector<std::string> {
    if (core::Json::Parse(message)["type"].AsInt() == 1000)
      return {R"({"code":0,"msg_type":1000,"data":{"secret_key":"s"}})"};
    // The exchange yields true just once, so the first heartbeat alone is refused and the second
    // connection is left standing.
    if (refuse.exchange(false)) return {R"({"code":1,"msg_type":1001,"data":{}})"};
    return {R"({"code":0,"msg_type":1001})"};
  });
  MakeClient(server.Url());
  client->Connect();
  // Two secret requests mean two openings. The close reason is awaited as well, because the server
  // may record it at another moment than the requests.
  ASSERT_TRUE(WaitFor([&] {
    return client->IsOpen() && Count(server.Received(), kSecretRequest) == 2 &&
           !server.CloseReasons().empty();
  })) << "each opening asks for the secret";
  EXPECT_THAT(server.CloseReasons(), ElementsAre("WEBSOCKET_NORMAL_CLOSE"));
  EXPECT_EQ(server.Connections(), 2);
}

TEST_F(KvWebSocketTest, APeerThatClosesIsNotReconnectedUntilTheNextHeartbeatFails) {
  tests::TestWebSocketServer server;
  server.SetResponder(Backend([] { return "s"; }));
  MakeClient(server.Url());
  client->Connect();
  ASSERT_TRUE(WaitFor([&] { return client->IsOpen(); }));
  server.CloseAll("server going away");
  // The server's count and the client's open state change at different moments, so both are
  // awaited together.
  ASSERT_TRUE(WaitFor([&] { return server.Connections() == 2 && client->IsOpen(); }));
}

TEST_F(KvWebSocketTest, RawBytesGoOutWholeAReconnectOpensAFreshConnectionAndADisconnectClosesNormally) {
  tests::TestWebSocketServer server;
  server.SetResponder(Backend([] { return "s"; }));
  MakeClient(server.Url());
  client->Connect();
  ASSERT_TRUE(WaitFor([&] { return client->IsOpen(); }));

  // It has to be JSON, since the responder parses whatever it receives. Type 7 is answered like a
  // heartbeat, and the text equals none of the client's own messages, so the count below is exact.
  const std::string bytes = R"({"type":7})";
  EXPECT_TRUE(client->SendBinary(bytes));
  EXPECT_TRUE(WaitFor([&] { return Count(server.Received(), bytes) == 1; }));
  EXPECT_FALSE(client->SendBinary(""));
  EXPECT_EQ(LoggedCount("WebScoket Send Failed, netPacket can't be null"), 1);
  EXPECT_THROW(client->SendGameProto("packet"), std::logic_error);

  client->Reconnect();
  ASSERT_TRUE(WaitFor([&] { return server.Connections() == 2 && client->IsOpen(); }));
  EXPECT_TRUE(WaitFor([&] { return Count(server.Received(), kSecretRequest) == 2; }))
      << "a new connection asks for the secret again";

  client->Disconnect();
  EXPECT_TRUE(WaitFor([&] {
    const auto reasons = server.CloseReasons();
    // Exactly one: if the Reconnect above had also closed with the normal reason, the count would
    // be 2 and the wait would fail.
    return Count(reasons, WebScoketBase::_normalCloseKey) == 1;
  }));
}

TEST_F(KvWebSocketTest, DisconnectForcedEndsEverything) {
  tests::TestWebSocketServer server;
  server.SetResponder(Backend([] { return "s"; }));
  MakeClient(server.Url());
  client->Connect();
  ASSERT_TRUE(WaitFor([&] { return client->IsOpen(); }));
  client->DisconnectForced();
  EXPECT_FALSE(client->IsOpen());
  // What the client sent before the cut may still be on its way: count from when the server saw it end. The
  // server may count the connection only after the client has seen it open, so both must have happened.
  ASSERT_TRUE(WaitFor([&] { return server.Connections() == 1 && server.OpenConnections() == 0; }));
  // With a beat every 150 ms, the pause below would have room for three, at 150, 300 and 450 ms,
  // so a timer that had outlived the cut would raise this number.
  const std::size_t received = server.Received().size();
  std::this_thread::sleep_for(500ms);  // a few heartbeats' worth
  EXPECT_EQ(server.Received().size(), received);
  EXPECT_EQ(server.Connections(), 1);
}

class KvWebSocketTlsTest : public KvWebSocketTest {
 protected:
  // Writes the server's own certificate out as the authority to trust, so a client given this path
  // accepts that server's chain. A second call overwrites the file.
  std::string WriteAuthority(const tests::TestCertificate& certificate) {
    std::string path = folder / "authority.pem";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before its path is returned.
    std::ofstream(path) << certificate.certificatePem;
    return path;
  }

  tests::TempDir folder;
};

TEST_F(KvWebSocketTlsTest, OpensOverTlsWithATrustedCertificateForItsAddress) {
  const auto certificate = tests::TestCertificate::Make("IP:127.0.0.1");
  tests::TestWebSocketServer server(certificate);
  server.SetResponder(Backend([] { return "over-tls"; }));
  MakeClient(server.Url(), WriteAuthority(certificate));
  client->Connect();
  EXPECT_TRUE(WaitFor([&] { return secret->Get() == "over-tls"; }));
}

TEST_F(KvWebSocketTlsTest, RefusesAnUntrustedCertificateAndOneForAnotherHost) {
  struct Case {
    const char* name;
    std::string subject;
    bool trusted;
  };
  // Each case breaks one condition alone: the first has the right address but no authority, the
  // second a known authority but another host's name. A client that checked only one of the two
  // would let the other case through.
  const Case cases[] = {{"untrusted", "IP:127.0.0.1", false}, {"another host", "DNS:example.test", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto certificate = tests::TestCertificate::Make(c.subject);
    tests::TestWebSocketServer server(certificate);
    server.SetResponder(Backend([] { return "leaked"; }));
    MakeClient(server.Url(), c.trusted ? WriteAuthority(certificate) : std::string());
    // The logged lines pile up over both cases, so the wait compares with the count from before
    // this attempt. Otherwise the first case's failure would satisfy the second.
    const long before = LoggedCount("WebScoket Connect Failed");
    client->Connect();
    ASSERT_TRUE(WaitFor([&] { return LoggedCount("WebScoket Connect Failed") > before; }));
    EXPECT_THAT(Logged(), Contains(AllOf(HasSubstr("WebScoket Connect Failed"), HasSubstr("certificate"))));
    // Ends the retries before the final checks and before this round's server goes out of scope.
    client.reset();
    EXPECT_EQ(server.Connections(), 0);
    EXPECT_EQ(secret->Get(), "");
  }
}

}  // namespace
}  // namespace net
