/*
 * Runs web requests through the real framework components against a local test server and checks
 * what is sent, what is announced and when. A test sets the server's reply, starts requests
 * through Send or SendTask, and lets time pass with Pump. Serial ids, argument errors and the
 * success or failure events end up in the fixture's lists, where the test reads them. TestContext
 * supplies the address, secret, device and time, and a test may change it between requests.
 */
#include <any>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/Json.h"
#include "engine/task/Lifetime.h"
#include "framework/Framework.h"
#include "framework/base/BaseComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/web_request/WebRequestComponent.h"
#include "framework/web_request/WebRequestRetryForm.h"
#include "net/InternalWebRequestEvents.h"
#include "net/WebRequestExtension.h"
#include "net/WebRequestResponseStation.h"
#include "net/WebResponse.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/framework/support/TestHttpServer.h"

namespace net {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The order of the members matters: positional arguments are matched to them one by one, after the
// path.
struct CardParams {
  int user_id = 0;
  int card_id = 0;
  int consume_star_count = 0;
};
BOOST_DESCRIBE_STRUCT(CardParams, (), (user_id, card_id, consume_star_count))
struct CardRequest final : WebRequestConfig<CardParams> {};

// The member that may be null comes first, so a test can tell an empty text from a missing
// argument.
struct AdidParams {
  std::optional<std::string> gps_adid;
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(AdidParams, (), (gps_adid, user_id))
struct AdidRequest final : WebRequestConfig<AdidParams> {};

constexpr std::int64_t kStartMilliseconds = 1767000000000;

/// The device of the signing example, on the test's clock.
class TestContext final : public RequestContext {
 public:
  // Keeps a reference, so the clock must outlive the context.
  explicit TestContext(const core::Clock& clock) : m_Clock(clock) {}

  std::string BaseUrl() const override { return baseUrl; }
  std::optional<std::string> Token() const override { return token; }
  std::string SigningSecret() const override { return secret; }
  std::string AttributionId() const override { return adid; }
  std::int64_t UnixMilliseconds() const override {
    // Rounds instead of cutting off: a clock at 2.3 with an origin of 2.0 gives slightly less than
    // 300 ms in floating point and still counts as 300.
    return kStartMilliseconds + std::llround((m_Clock.Seconds() - origin) * 1000);
  }
  void FillDevice(RequestPublicData& block) const override {
    block.version = block.system_version = block.app_version = "1.0.3";
    block.lang = "pt";
    block.system_model = block.device_brand_name = "Pixel 7";
    block.system_os = block.system_supported_abis = "Android OS 14 / API-34";
    block.network_type = "ReachableViaLocalAreaNetwork";
    block.package_name = "com.goldlink.game";
    block.android_id = "a1b2c3";
  }
  // Differs from the zeros around it in the expected body, so that body also proves this call was
  // made.
  void FillDeviceStatus(RequestPublicData& block) override { block.is_sim = 1; }

  std::string baseUrl;
  std::optional<std::string> token;
  std::string secret = "s3cr3t";
  // Empty means that the id has not arrived yet, and requests then wait for it.
  std::string adid = "gaid-9";
  double origin = 0;  ///< The clock's reading at kStartMilliseconds.

 private:
  const core::Clock& m_Clock;
};

// One announced outcome. A reply that refuses the request still counts as succeeded; only a
// request without a usable reply is a failure.
struct Heard {
  bool succeeded = false;
  int serialId = 0;
  std::string text;  ///< The reply, or the error.
  framework::UserData userData;
};

class WebRequestPipelineTest : public framework::FrameworkTest {
 protected:
  WebRequestPipelineTest() {
    framework::RegisterFrameworkComponents(registry);
    registry.Add<WebRequestResponseStation>();
    WriteAsset("Scenes/Launcher.scene", R"(
      <Node name="Framework">
        <Add type="BaseComponent" launcher="Scenes/Launcher.scene"/>
        <Add type="EventComponent"/>
        <Add type="LocalizationComponent"/>
        <Add type="WebRequestComponent" timeout="15" retryForm="retry"/>
        <Add type="WebRequestResponseStation"/>
        <Node name="retry" active="false">
          <Add type="WebRequestRetryForm"/>
          <Text name="text_content"/>
          <Node name="btn_refresh"><Add type="Button"/><Text name="Text"/></Node>
        </Node>
      </Node>)");
    context->baseUrl = server.Url("");
    context->baseUrl.pop_back();  // without its "/"
    // The context and the cached id are static and outlast a fixture. They are set before the
    // scene loads, and an id left by an earlier test would let requests skip the wait that some
    // tests are about.
    WebRequestExtension::SetContext(context);
    WebRequestExtension::_cachedAdid.clear();
    WebRequestExtension::_isAdidRequested = false;
    world.LoadScene("Scenes/Launcher.scene");
    StepFrames();
    // Taken after the first frames, so that a request made at the start of a test carries exactly
    // kStartMilliseconds as its nonce.
    context->origin = clock.Seconds();
    Listen();
  }
  ~WebRequestPipelineTest() override {
    // Done by hand, because the lists are declared after both lifetimes and so would be destroyed
    // first, while callbacks and tasks could still write to them.
    listening.End();
    requests.End();
    WebRequestExtension::m_RequestParamsDict.clear();
    WebRequestExtension::SetContext(nullptr);
  }

  void Listen() {
    // Called again after a restart, since the subscriptions belong to the run that ended. The old
    // ones are dropped first, and heard keeps what it has.
    listening.End();
    listening.Hold(framework::Events().Subscribe<InternalWebRequestSuccessEventArgs>(
        [this](const InternalWebRequestSuccessEventArgs& e) {
          heard.push_back({true, e.SerialId, e.GetWebResponseBytes(), e.UserData});
        }));
    listening.Hold(framework::Events().Subscribe<InternalWebRequestFailureEventArgs>(
        [this](const InternalWebRequestFailureEventArgs& e) {
          heard.push_back({false, e.SerialId, e.ErrorMessage, e.UserData});
        }));
  }

  /// Starts a request as a requester does, and keeps its serial id or its error.
  void Send(std::vector<std::any> args, engine::Lifetime& owner) { owner.Run(SendTask(std::move(args))); }
  template <class T = CardRequest>
  engine::Task<> SendTask(std::vector<std::any> args) {
    try {
      // The id is stored only when the awaited request hands it over, so serialIds stays empty
      // while a request waits for the attribution id. The fixture itself goes along as user data,
      // which the tests look for in the events.
      serialIds.push_back(co_await WebRequestExtension::Request<T>(std::move(args), this));
    } catch (const std::invalid_argument& error) {
      errors.emplace_back(error.what());
    }
  }

  /// As a requester with a bag from the pool.
  engine::Task<> SendBag(std::shared_ptr<ParamArray> args) {
    // The task holds its own share of the bag, which keeps the arguments alive for as long as the
    // request is being prepared.
    serialIds.push_back(co_await WebRequestExtension::Request<AdidRequest>(*args, this));
  }

  /// Frames as a stepped driver runs them: the traffic finishes between them.
  void Pump(double seconds) {
    // Counts 60 frames a second and drops a fraction: 0.1 gives 6 frames, and less than a sixtieth
    // gives none.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      framework::Framework::WaitForTraffic(0.5);
      StepFrames();
    }
  }

  bool RetryFormShown() const {
    return framework::Framework::Get<framework::WebRequestComponent>().RetryForm().IsShown();
  }

  tests::TestHttpServer server;
  std::shared_ptr<TestContext> context = std::make_shared<TestContext>(clock);
  engine::Lifetime listening;
  engine::Lifetime requests;
  std::vector<Heard> heard;
  std::vector<int> serialIds;
  std::vector<std::string> errors;
};

// The path, then user_id 42, card_id 3 and consume_star_count -2.
const std::vector<std::any> kCard{std::string("card/collection"), 42, 3, -2};

TEST_F(WebRequestPipelineTest, PostsTheSignedBodyAndTheTokenOnceThereIsOne) {
  context->baseUrl += "/";  // is not doubled
  server.SetReply({.status = 200, .body = R"({"code":0,"data":{},"msg":"","time":1767000000123})"});
  Send(kCard, requests);
  // Set after the first request and before any frame has run. That the first one still goes out
  // without the header shows that the token is read when the request is made.
  context->token = "token-7";
  Send(kCard, requests);
  Pump(0.1);

  ASSERT_THAT(server.Requests(), SizeIs(2));
  const tests::ReceivedRequest first = server.Requests()[0];
  EXPECT_EQ(first.target, "/card/collection");
  EXPECT_EQ(first.headers.at("content-type"), "application/json");
  EXPECT_FALSE(first.headers.contains("authorization")) << "nobody is logged in yet";
  // Compares the whole text, so the order of the members counts too. The signature depends on the
  // values above: changing the device, the secret or the card arguments calls for a new one.
  EXPECT_EQ(
      first.body,
      R"({"public":{"version":"1.0.3","lang":"pt","sig":"a7df1fb3c86b17dbd09044728dc2ce58",)"
      R"("channel":"GooglePlay","system_model":"Pixel 7","system_os":"Android OS 14 / API-34",)"
      R"("system_version":"1.0.3","app_version":"1.0.3","system_supported_abis":"Android OS 14 / API-34",)"
      R"("network_type":"ReachableViaLocalAreaNetwork","device_brand_name":"Pixel 7",)"
      R"("package_name":"com.goldlink.game","android_id":"a1b2c3","gaid":"gaid-9","is_vpn":0,)"
      R"("is_simulator":0,"is_sim":1,"is_cloudphone":0,"nonce":"1767000000000"},)"
      R"("params":{"user_id":42,"card_id":3,"consume_star_count":-2}})");
  EXPECT_EQ(server.Requests()[1].headers.at("authorization"), "token-7");

  ASSERT_THAT(serialIds, ElementsAre(1, 2));
  ASSERT_THAT(heard, SizeIs(2));
  EXPECT_TRUE(heard[0].succeeded);
  EXPECT_EQ(heard[0].serialId, 1);
  EXPECT_TRUE(heard[0].userData == this);
  EXPECT_EQ(core::FromJsonText<WebResponse<core::Json>>(heard[0].text).time, 1767000000123);
  EXPECT_THAT(WebRequestExtension::m_RequestParamsDict, IsEmpty());
}

TEST_F(WebRequestPipelineTest, ArgumentsFillTheParamsInOrderAndAWrongOneQueuesNothing) {
  server.SetReply({.status = 200, .body = R"({"code":0})"});
  // Three cases: an empty text stays empty, missing arguments leave null and 0, and a number where
  // text belongs is an error that names the member.
  requests.Run(SendTask<AdidRequest>({std::string("user/gps_adid_report"), std::string(), 7}));
  requests.Run(SendBag(ParamArray::Acquire({std::string("user/gps_adid_report")})));
  requests.Run(SendTask<AdidRequest>({std::string("user/gps_adid_report"), 7, std::string("x")}));
  Pump(0.1);

  ASSERT_THAT(server.Requests(), SizeIs(2));
  EXPECT_THAT(server.Requests()[0].body, ::testing::EndsWith(R"("params":{"gps_adid":"","user_id":7}})"));
  EXPECT_THAT(server.Requests()[1].body, ::testing::EndsWith(R"("params":{"gps_adid":null,"user_id":0}})"));
  EXPECT_THAT(errors, ElementsAre(::testing::HasSubstr("gps_adid")));
  EXPECT_THAT(serialIds, ElementsAre(1, 2));
}

TEST_F(WebRequestPipelineTest, RequestsWaitForTheAttributionIdAndKeepTheTimeTheyWereMade) {
  context->adid.clear();
  server.SetReply({.status = 200, .body = R"({"code":0})"});
  Send(kCard, requests);
  Send(kCard, requests);
  // A full second passes so that the nonce checked below cannot be the time of sending.
  Pump(1);
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_THAT(serialIds, IsEmpty());

  context->adid = "late-id";
  Pump(0.1);
  ASSERT_THAT(server.Requests(), SizeIs(2));
  for (const tests::ReceivedRequest& request : server.Requests()) {
    const core::Json body = core::Json::Parse(request.body);
    EXPECT_EQ(body["public"]["gaid"].AsString(), "late-id");
    EXPECT_EQ(body["public"]["nonce"].AsString(), "1767000000000") << "taken before the wait";
  }
  EXPECT_THAT(serialIds, ElementsAre(1, 2));
}

TEST_F(WebRequestPipelineTest, ARunThatEndsWhileWaitingForTheAttributionIdLeavesTheNextOneFree) {
  context->adid.clear();
  server.SetReply({.status = 200, .body = R"({"code":0})"});
  Send(kCard, requests);
  Pump(0.5);
  framework::Framework::Shutdown(framework::ShutdownType::Restart);
  // Ends the waiting task, so it cannot resume when the id arrives and add a second serial id.
  requests.End();  // its requester ends with the run
  StepFrames(2);
  Listen();

  engine::Lifetime nextRun;
  Send(kCard, nextRun);
  Pump(0.5);
  // The id arrives only in the new run. The old wait must neither hold up the new request nor send
  // its own.
  context->adid = "late-id";
  Pump(0.1);
  ASSERT_THAT(server.Requests(), SizeIs(1)) << "only the new run's request";
  EXPECT_THAT(serialIds, ElementsAre(1));
  ASSERT_THAT(heard, SizeIs(1));
  EXPECT_TRUE(heard[0].succeeded);
}

TEST_F(WebRequestPipelineTest, TwoFailuresAndThenAReplyGiveOneSuccessUnderTheFirstSerialId) {
  server.SetReply({.status = 500});
  Send(kCard, requests);
  Pump(0.1);
  ASSERT_THAT(server.Requests(), SizeIs(1));
  // About 0.4 s have passed, short of the half second; the next 0.3 s reach beyond it.
  Pump(0.3);
  EXPECT_THAT(server.Requests(), SizeIs(1)) << "the retry waits half a second";
  Pump(0.3);
  ASSERT_THAT(server.Requests(), SizeIs(2));
  context->secret = "n3w";  // the push channel brought a new one
  // Status 200 with an error code in the body ends the retries, because the server did answer.
  server.SetReply({.status = 200, .body = R"({"code":61008,"msg":"refused"})"});
  Pump(0.6);

  const std::vector<tests::ReceivedRequest> sent = server.Requests();
  ASSERT_THAT(sent, SizeIs(3));
  const core::Json first = core::Json::Parse(sent[0].body)["public"];
  const core::Json last = core::Json::Parse(sent[2].body)["public"];
  EXPECT_EQ(last["nonce"], first["nonce"]) << "a resend keeps the nonce that tells it is the same request";
  EXPECT_NE(last["sig"], first["sig"]) << "and is signed anew, with the secret in force";
  ASSERT_THAT(heard, SizeIs(1));
  EXPECT_TRUE(heard[0].succeeded) << "a refusal is a reply";
  EXPECT_EQ(heard[0].serialId, 1);
  EXPECT_TRUE(heard[0].userData == this);
  EXPECT_THAT(WebRequestExtension::m_RequestParamsDict, IsEmpty());
  EXPECT_FALSE(RetryFormShown());
}

TEST_F(WebRequestPipelineTest, FourFailuresGiveOneFailureUnderTheFirstSerialIdAndTheRetryForm) {
  server.SetReply({.status = 500});
  Send(kCard, requests);
  // Long enough for the first attempt and three retries half a second apart, about 1.5 s, with
  // time to spare for a fifth that must not come.
  Pump(3);

  EXPECT_THAT(server.Requests(), SizeIs(4));
  ASSERT_THAT(heard, SizeIs(1));
  EXPECT_FALSE(heard[0].succeeded);
  EXPECT_EQ(heard[0].serialId, 1);
  EXPECT_EQ(heard[0].text, "HTTP status 500");
  EXPECT_TRUE(heard[0].userData == this);
  EXPECT_THAT(WebRequestExtension::m_RequestParamsDict, IsEmpty());
  EXPECT_TRUE(RetryFormShown());
}

TEST_F(WebRequestPipelineTest, AFailedEventReportIsDroppedWithoutARetry) {
  server.SetReply({.status = 500});
  // The path alone sets this request apart: with the same reply, the card request is tried four
  // times.
  Send({std::string("feature/report"), 1}, requests);
  Pump(2);
  EXPECT_THAT(server.Requests(), SizeIs(1));
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_THAT(WebRequestExtension::m_RequestParamsDict, IsEmpty());
  EXPECT_FALSE(RetryFormShown());
}

TEST_F(WebRequestPipelineTest, ARestartDuringTheRetryDelaySendsNothingIntoTheNextRun) {
  server.SetReply({.status = 500});
  Send(kCard, requests);
  // Stops inside the half-second delay, when the retry is planned but not yet sent.
  Pump(0.2);
  ASSERT_THAT(server.Requests(), SizeIs(1));
  framework::Framework::Shutdown(framework::ShutdownType::Restart);
  StepFrames(2);
  Listen();
  // Runs well past the moment at which the old retry was due.
  Pump(1);
  EXPECT_THAT(server.Requests(), SizeIs(1));
  EXPECT_THAT(WebRequestExtension::m_RequestParamsDict, IsEmpty());

  server.SetReply({.status = 200, .body = R"({"code":0})"});
  engine::Lifetime nextRun;
  Send(kCard, nextRun);
  Pump(0.1);
  EXPECT_THAT(serialIds, ElementsAre(1, 1)) << "the new run counts from 1 again";
  ASSERT_THAT(heard, SizeIs(1));
  EXPECT_TRUE(heard[0].succeeded);
}

TEST_F(WebRequestPipelineTest, ATimeOutOfItsOwnEndsTheFirstAttemptAndTheRetriesKeepTheQueuesDefault) {
  server.SetReply({.hang = true});
  // A coroutine lambda reaches its captures through the lambda object, so it has a name and
  // outlives the task instead of being a temporary.
  const auto withTimeOut = [this]() -> engine::Task<> {
    serialIds.push_back(co_await WebRequestExtension::Request<CardRequest>(kCard, this, 0.5f));
  };
  requests.Run(withTimeOut());
  Pump(1.5);
  // The first attempt gave up after half a second and was sent again 500 ms later; the retry waits for the
  // queue's fifteen seconds.
  EXPECT_THAT(server.Requests(), SizeIs(2));
  EXPECT_THAT(heard, IsEmpty());
  // Brings the total to 2.5 s. With the short limit a retry sent at 1.0 s would give up at 1.5 s,
  // and a third request would follow at 2.0 s.
  Pump(1);
  EXPECT_THAT(server.Requests(), SizeIs(2));
}

TEST_F(WebRequestPipelineTest, ABuiltDescriptorIsFilledSignedAndWrittenWithoutBeingSent) {
  // Declared with text before the task that fills both by reference, and both stay alive until the
  // frames below have run.
  CardRequest descriptor;
  std::string text;
  const auto fill = [&]() -> engine::Task<> {
    text = co_await WebRequestExtension::SetupBodyData(descriptor, kCard, true);
  };
  requests.Run(fill());
  Pump(0.1);
  EXPECT_THAT(text, ::testing::EndsWith(R"("params":{"user_id":42,"card_id":3,"consume_star_count":-2}})"));
  // Stops the test when there is no signature, as the next line reads through the optional.
  ASSERT_TRUE(descriptor.body.public_.sig);
  EXPECT_EQ(core::Json::Parse(text)["public"]["sig"].AsString(), *descriptor.body.public_.sig);
  EXPECT_EQ(descriptor.body.params.card_id, 3);
  EXPECT_THAT(server.Requests(), IsEmpty());
  // Building a body leaves no entry behind, so nothing is kept for a resend.
  EXPECT_THAT(WebRequestExtension::m_RequestParamsDict, IsEmpty());
}

}  // namespace
}  // namespace net
