/*
 * Sends requests through the web request queue to a real server on the local machine and checks
 * both ends: what the server received and what the queue reported. The fixture turns the queue's
 * success and failure events into Outcome entries, and Pump alternates between waiting for traffic
 * and stepping a frame, since results are delivered only as frames run. Failures and TLS trust are
 * tables of cases run by parameterised tests on the same fixture. BuildFramework can be called
 * again after a shutdown, on which the last test relies.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/File.h"
#include "engine/scene/SceneObject.h"
#include "framework/base/BaseComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/web_request/WebRequestComponent.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/framework/support/TestHttpServer.h"

namespace framework {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// What the queue reported, as one line each.
struct Outcome {
  int serialId = 0;
  bool succeeded = false;
  std::string uri;
  std::string text;  ///< The reply, or the error.
  UserData userData;
};

class WebRequestComponentTest : public FrameworkTest {
 protected:
  WebRequestComponentTest() { BuildFramework(); }
  // The options outlive the fixture, so a CA file set by one TLS case would otherwise still be in
  // force for the next test.
  ~WebRequestComponentTest() override { Framework::Options().caFile.clear(); }

  void BuildFramework() {
    engine::SceneObject& object = world.Create("Framework");
    object.Add<BaseComponent>();
    object.Add<EventComponent>();
    queue = &object.Add<WebRequestComponent>();
    // On a second call this ends the subscriptions of the previous run, so that an event is
    // recorded once and only from the new framework.
    listening.End();
    listening.Hold(Events().Subscribe<WebRequestSucceeded>([this](const WebRequestSucceeded& e) {
      outcomes.push_back({e.SerialId, true, e.uri, e.responseBytes, e.userData});
    }));
    listening.Hold(Events().Subscribe<WebRequestFailed>([this](const WebRequestFailed& e) {
      outcomes.push_back({e.SerialId, false, e.uri, e.errorMessage, e.userData});
    }));
  }

  /// Frames as a stepped driver runs them: the traffic finishes between them.
  void Pump(int frames) {
    // Waiting before each step means that a finished reply is there for the frame to deliver.
    // Without it the number of frames needed would depend on the speed of the network thread.
    for (int i = 0; i < frames; ++i) {
      Framework::WaitForTraffic(0.5);
      StepFrames();
    }
  }

  WebRequestComponent* queue = nullptr;
  std::vector<Outcome> outcomes;
  engine::Lifetime listening;
};

TEST_F(WebRequestComponentTest, PostsTheBodyWithItsHeadersAndDeliversTheReplyInALaterFrame) {
  tests::TestHttpServer server;
  server.SetReply({.status = 200, .body = R"({"code":0})"});
  int caller = 0;

  // The address of `caller` serves as user data and must come back as the same pointer. The last
  // argument is sent as the authorization header, and the second request leaves it out.
  const int first = queue->AddWebRequest(server.Url("login/device_login"), R"({"a":1})", &caller, "token-7");
  const int second = queue->AddWebRequest(server.Url("feature/report"), "{}", "second");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  // The traffic may finish here, but no frame is stepped, so nothing may be reported yet.
  Framework::WaitForTraffic(2);
  EXPECT_THAT(outcomes, IsEmpty());  // never inside the call, nor before the queue's next step
  Pump(2);

  ASSERT_THAT(outcomes, SizeIs(2));
  EXPECT_EQ(outcomes[0].serialId, first);
  EXPECT_TRUE(outcomes[0].succeeded);
  EXPECT_EQ(outcomes[0].uri, server.Url("login/device_login"));
  EXPECT_EQ(outcomes[0].text, R"({"code":0})");
  EXPECT_TRUE(outcomes[0].userData == &caller);
  EXPECT_EQ(outcomes[1].serialId, second);
  EXPECT_EQ(*outcomes[1].userData.As<std::string>(), "second");

  const std::vector<tests::ReceivedRequest> received = server.Requests();
  ASSERT_THAT(received, SizeIs(2));
  // The two requests can reach the server in either order, so they are told apart by target rather
  // than by position.
  const auto& login = received[0].target == "/login/device_login" ? received[0] : received[1];
  const auto& report = &login == &received[0] ? received[1] : received[0];
  EXPECT_EQ(login.method, "POST");
  EXPECT_EQ(login.body, R"({"a":1})");
  EXPECT_EQ(login.headers.at("content-type"), "application/json");
  EXPECT_EQ(login.headers.at("authorization"), "token-7");
  EXPECT_FALSE(report.headers.contains("authorization"));
}

TEST(JoinPathTest, PutsOneSlashBetweenBaseAndPath) {
  EXPECT_EQ(JoinPath("http://127.0.0.1:8080", "feature/report"), "http://127.0.0.1:8080/feature/report");
  EXPECT_EQ(JoinPath("http://127.0.0.1:8080/", "feature/report"), "http://127.0.0.1:8080/feature/report");
  EXPECT_EQ(JoinPath("http://host/api/", "v1"), "http://host/api/v1");
}

struct FailureCase {
  const char* name;
  tests::TestReply reply;
  bool serverRuns;
  float timeoutSeconds;
  double steppedSeconds;  ///< Of the game's clock, before the failure must be there.
  const char* error;
};

class WebRequestFailureTest : public WebRequestComponentTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WebRequestFailureTest, FailsWithTheQueueError) {
  const FailureCase& failure = GetParam();
  std::optional<tests::TestHttpServer> server(std::in_place);
  server->SetReply(failure.reply);
  // The address has to be read before the server is reset, as the port is known only from the
  // running server.
  const std::string uri = server->Url("game/report");
  if (!failure.serverRuns) server.reset();  // nothing listens on the port now

  const int serialId = queue->AddWebRequest(uri, "{}", "me", std::nullopt, failure.timeoutSeconds);
  // With frames of 1/60 s, 1.5 s make 90 frames: 88 pass with nothing reported, and the failure
  // must come within the 5 after that. The cases of 2.0 / 60 come to 0 frames here, so their
  // failure may come at once. Rounding matters because the quotient can fall just below a whole
  // number.
  Pump(static_cast<int>(std::lround(failure.steppedSeconds / kFrame)) - 2);
  EXPECT_THAT(outcomes, IsEmpty()) << "too early";
  Pump(5);

  ASSERT_THAT(outcomes, SizeIs(1));
  EXPECT_EQ(outcomes[0].serialId, serialId);
  EXPECT_FALSE(outcomes[0].succeeded);
  EXPECT_EQ(outcomes[0].uri, uri);
  EXPECT_THAT(outcomes[0].text, HasSubstr(failure.error));
  EXPECT_EQ(*outcomes[0].userData.As<std::string>(), "me");
}

// "onnect" matches the message whether or not it starts with a capital. The last case takes the
// time-out from the component but steps a literal 15 seconds, so changing the default makes it
// fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestFailureTest,
    ::testing::Values(
        FailureCase{"HttpError", {.status = 500, .body = "oops"}, true, 5, 2.0 / 60, "HTTP status 500"},
        FailureCase{"NotFound", {.status = 404}, true, 5, 2.0 / 60, "HTTP status 404"},
        FailureCase{"NoServer", {}, false, 5, 2.0 / 60, "onnect"},
        // The server hangs: the time-out counts the game's real seconds, whatever the wall clock says.
        FailureCase{"Timeout", {.hang = true}, true, 1.5, 1.5, "Timeout"},
        FailureCase{
            "DefaultTimeout", {.hang = true}, true, WebRequestComponent::kDefaultTimeout, 15, "Timeout"}),
    [](const auto& info) { return std::string(info.param.name); });

// One combination of the name in the certificate and the client's trust in it. The server presents
// the certificate in every case.
struct TlsCase {
  const char* name;
  const char* subjectAltName;
  bool trusted;  ///< The certificate is given as the CA file.
  bool succeeds;
};

class WebRequestTlsTest : public WebRequestComponentTest, public ::testing::WithParamInterface<TlsCase> {};

TEST_P(WebRequestTlsTest, TrustsOnlyTheGivenAuthorityForItsOwnHost) {
  const TlsCase& tls = GetParam();
  const tests::TestCertificate certificate = tests::TestCertificate::Make(tls.subjectAltName);
  tests::TestHttpServer server(certificate);
  server.SetReply({.status = 200, .body = "secure"});
  if (tls.trusted) {
    // The certificate is its own authority, so the same PEM text serves as the CA file. The option
    // is set before the request is added, so that its connection is checked against it.
    core::WriteFileAtomically(dataDir / "ca.pem", certificate.certificatePem);
    Framework::Options().caFile = dataDir / "ca.pem";
  }

  queue->AddWebRequest(server.Url("version"), "{}");
  Pump(3);

  ASSERT_THAT(outcomes, SizeIs(1));
  EXPECT_EQ(outcomes[0].succeeded, tls.succeeds) << outcomes[0].text;
  if (tls.succeeds) {
    EXPECT_EQ(outcomes[0].text, "secure");
    EXPECT_THAT(server.Requests(), SizeIs(1));
  } else {
    EXPECT_THAT(server.Requests(), IsEmpty());  // nothing was sent over a connection it could not trust
  }
}

// The address used is always 127.0.0.1. OtherHost therefore fails on the name alone, although its
// authority is trusted, and UnknownAuthority fails on trust alone, although its name fits.
INSTANTIATE_TEST_SUITE_P(Cases, WebRequestTlsTest,
                         ::testing::Values(TlsCase{"TrustedAuthority", "IP:127.0.0.1", true, true},
                                           TlsCase{"UnknownAuthority", "IP:127.0.0.1", false, false},
                                           TlsCase{"OtherHost", "DNS:other.test", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebRequestComponentTest, AShutdownDeliversNothingOfWhatWasUnderWay) {
  tests::TestHttpServer server;
  server.SetReply({.status = 200, .body = "late"});
  tests::TestHttpServer silent;
  silent.SetReply({.hang = true});
  queue->AddWebRequest(server.Url("answered"), "{}");
  queue->AddWebRequest(silent.Url("hanging"), "{}");
  Framework::WaitForTraffic(0.5);  // the first reply is in, but not yet delivered

  Framework::Shutdown(ShutdownType::Quit);
  // A request after the shutdown still gets the next serial id, 3, but is never sent: the server
  // has recorded one request at the end.
  const int afterShutdown = queue->AddWebRequest(server.Url("refused"), "{}");
  // The old queue goes with its object, so `queue` must not be used again until BuildFramework has
  // set it anew.
  world.Roots().front()->Destroy();
  StepFrames();
  // Only what arrives in the next run counts from here; a late reply of the old run would show up
  // as an outcome there.
  outcomes.clear();
  BuildFramework();  // the next run, with a pool of its own
  Pump(5);
  Step(20);

  EXPECT_THAT(outcomes, IsEmpty());
  EXPECT_EQ(afterShutdown, 3);
  EXPECT_THAT(server.Requests(), SizeIs(1));
  // Serial ids belong to the component, so the new queue counts from 1 again.
  EXPECT_EQ(queue->AddWebRequest(server.Url("fresh"), "{}"), 1);
}

}  // namespace
}  // namespace framework
