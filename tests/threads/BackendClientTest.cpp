// The request pipeline and the push channel against the real local backend: a login, the secret that the
// channel delivers, signed requests that the backend accepts with it, a push, and a backend that stops and
// starts again.
#include <algorithm>
#include <any>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/Json.h"
#include "data/DataUserInfoManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/task/Lifetime.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/web_request/WebRequestComponent.h"
#include "framework/web_request/WebRequestRetryForm.h"
#include "net/InternalWebRequestEvents.h"
#include "net/KvWebSocket.h"
#include "net/WebRequestExtension.h"
#include "net/WebRequestResponseStation.h"
#include "net/WebScoketBroadcastEventArgs.h"
#include "tests/framework/support/FrameworkTest.h"

namespace net {
namespace {

using namespace std::chrono_literals;

// The body of the login request. The values that follow the path in the argument list fill these
// fields in order, so the one value after "login/device_login" becomes client_id.
struct LoginParams {
  std::optional<std::string> client_id;
};
// Lists the fields for generic code to find. A field added to the struct but not to this list
// would stay unseen by it.
BOOST_DESCRIBE_STRUCT(LoginParams, (), (client_id))
struct LoginRequest final : WebRequestConfig<LoginParams> {};

struct UserParams {
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(UserParams, (), (user_id))
struct UserRequest final : WebRequestConfig<UserParams> {};

/// The login state as the player data keeps it.
class BackendContext final : public RequestContext {
 public:
  // The secret is shared, not copied: when the push channel stores a new one, the next request is
  // signed with it without a new context.
  BackendContext(std::string baseUrl, std::shared_ptr<net::SigningSecret> secret)
      : m_BaseUrl(std::move(baseUrl)), m_Secret(std::move(secret)) {}

  std::string BaseUrl() const override { return m_BaseUrl; }
  std::optional<std::string> Token() const override { return token; }
  std::string SigningSecret() const override {
    // Read afresh for each call. Until the channel has delivered a secret the local default is
    // used, which is what lets the first login be signed at all.
    const std::string delivered = m_Secret->Get();
    return delivered.empty() ? "goldlink-local" : delivered;
  }
  std::string AttributionId() const override { return "attribution-1"; }
  std::int64_t UnixMilliseconds() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }
  void FillDevice(RequestPublicData& block) const override {
    block.version = block.system_version = block.app_version = "1.0.0";
    block.lang = "en";
    block.system_model = block.device_brand_name = "x86_64";
    block.system_os = block.system_supported_abis = "Linux";
    block.network_type = "ReachableViaLocalAreaNetwork";
    block.package_name = "com.goldlink.game";
    block.android_id = "a1b2c3";
  }
  void FillDeviceStatus(RequestPublicData&) override {}

  // Empty until a test has logged in and copied the token from the reply; the login itself goes
  // out without one.
  std::optional<std::string> token;

 private:
  std::string m_BaseUrl;
  std::shared_ptr<net::SigningSecret> m_Secret;
};

class BackendClientTest : public framework::FrameworkTest {
 protected:
  BackendClientTest() {
    // Registration comes before Build, which looks the components up by name.
    framework::RegisterFrameworkComponents(registry);
    registry.Add<WebRequestResponseStation>();
    Build(R"(
      <Node name="Framework">
        <Add type="BaseComponent"/>
        <Add type="EventComponent"/>
        <Add type="LocalizationComponent"/>
        <Add type="WebRequestComponent" timeout="5" retryForm="retry"/>
        <Add type="WebRequestResponseStation"/>
        <Node name="retry" active="false">
          <Add type="WebRequestRetryForm"/>
          <Text name="text_content"/>
          <Node name="btn_refresh"><Add type="Button"/><Text name="Text"/></Node>
        </Node>
      </Node>)");
    WebRequestExtension::SetContext(context);
    // Static state shared by all tests in the process; reset so that an id cached earlier does not
    // leak into this one.
    WebRequestExtension::_cachedAdid.clear();
    WebRequestExtension::_isAdidRequested = false;
    // Requests pass the fixture as their user data, and the comparison keeps replies to any other
    // sender out of the list. An arrived reply counts as a success here whatever its code says, so
    // a refusal by the backend also lands in replies.
    life.Hold(framework::Events().Subscribe<InternalWebRequestSuccessEventArgs>(
        [this](const InternalWebRequestSuccessEventArgs& e) {
          if (e.UserData == this) replies.push_back(core::Json::Parse(e.GetWebResponseBytes()));
        }));
    // Filled when a request is given up, not for each failed try: four failed tries leave one
    // entry.
    life.Hold(framework::Events().Subscribe<InternalWebRequestFailureEventArgs>(
        [this](const InternalWebRequestFailureEventArgs& e) {
          if (e.UserData == this) failures.push_back(e.ErrorMessage);
        }));
    life.Hold(framework::Events().Subscribe<WebScoketBroadcastEventArgs>(
        [this](const WebScoketBroadcastEventArgs& e) { notifyTypes.push_back(e.notify_type); }));
  }
  ~BackendClientTest() override {
    // The socket is dropped first, before the player data it fills. Ending the lifetime then
    // removes the handlers that capture this fixture, and the static request state goes last.
    socket.reset();
    if (data::DataUserInfoManager::HasInstance()) data::DataUserInfoManager::Instance().Destroy();
    life.End();
    WebRequestExtension::m_RequestParamsDict.clear();
    WebRequestExtension::SetContext(nullptr);
  }

  // The arguments are taken by value because a coroutine may go on after its caller has returned,
  // when a reference would dangle. The first one must be a std::string with the path, or any_cast
  // throws; it also selects the request type.
  engine::Task<> Send(std::vector<std::any> args) {
    if (std::any_cast<std::string>(args[0]) == "login/device_login") {
      co_await WebRequestExtension::Request<LoginRequest>(std::move(args), this);
    } else {
      co_await WebRequestExtension::Request<UserRequest>(std::move(args), this);
    }
  }

  /// Runs frames, with real time between them, until the test passes.
  bool Until(const std::function<bool()>& test, std::chrono::seconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tried before the first frame, so one that already holds returns at once. At
    // the limit the answer is false, and the caller decides whether that ends the test.
    while (!test()) {
      if (std::chrono::steady_clock::now() > end) return false;
      framework::Framework::WaitForTraffic(0.05);
      StepFrames();
      // Gives the backend's and the network's threads real time to work between the frames.
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }

  /// Sends one signed request and answers the code of its reply; -1 when it failed for good.
  int Ask(std::vector<std::any> args) {
    // The lists keep growing through a test, so the counts from before the sending tell this
    // request's answer from older ones. It follows that one request at a time may be under way.
    const std::size_t replied = replies.size();
    const std::size_t failed = failures.size();
    life.Run(Send(std::move(args)));
    // -2 means that neither a reply nor a failure came within the time limit, which keeps it apart
    // from -1 and from the backend's own codes.
    if (!Until([&] { return replies.size() > replied || failures.size() > failed; })) return -2;
    return failures.size() > failed ? -1 : replies.back()["code"].AsInt();
  }

  backend::LocalBackend backend;
  /// The player data's, as the push channel fills it.
  std::shared_ptr<SigningSecret> secret = data::DataUserInfoManager::Instance().Config().dynamicSignature;
  // Uses the backend's address and the secret, so both must be declared above it.
  std::shared_ptr<BackendContext> context = std::make_shared<BackendContext>(backend.Address(), secret);
  std::shared_ptr<KvWebSocket> socket;
  // The handlers it holds write to the lists below, which are destroyed before it. That is why the
  // destructor ends it by hand.
  engine::Lifetime life;
  std::vector<core::Json> replies;
  std::vector<int> notifyTypes;
  std::vector<std::string> failures;
};

TEST_F(BackendClientTest, SignsWithTheSecretOfThePushChannelAcrossABackendRestart) {
  ASSERT_EQ(Ask({std::string("login/device_login"), std::string("5f1c0e2a9b7d4c3e8a6f2b1d0c9e8f7a")}), 0)
      << replies.back().Dump();
  // May refer into the last element of replies, so it is used only up to the creation of the
  // socket; the next reply can move the list's elements.
  const core::Json& login = replies.back()["data"];
  const int userId = login["user_id"].AsInt();
  context->token = login["token"].AsString();

  KvWebSocket::Options options;
  // Short intervals, so that heartbeats and reconnects happen many times within the ten seconds
  // that Until allows.
  options.heartbeatInterval = 200ms;
  options.reconnectInterval = 100ms;
  auto& player = data::DataUserInfoManager::Instance();
  // The player's id and token are in place before Connect, which opens the channel for this
  // player.
  player.User().UserID = userId;
  player.Config().SetToken(*context->token);
  socket = KvWebSocket::Create(login["ws"].AsString(), options);
  socket->Connect();
  // No secret is stored until the channel delivers one, so a non-empty value shows that the
  // connection works. Asking earlier would sign with the default and prove nothing.
  ASSERT_TRUE(Until([&] { return !secret->Get().empty(); }));
  const std::string first = secret->Get();
  EXPECT_EQ(Ask({std::string("login/user_level_info"), userId}), 0) << "signed with the delivered secret";

  // Takes the focus away as the system would; the backend must then receive a message with
  // foreground 0.
  engine.GetInput().Push(engine::FocusInput{.focused = false});
  EXPECT_TRUE(Until([&] {
    const auto messages = backend.SocketMessages();
    return std::any_of(messages.begin(), messages.end(), [](const std::string& message) {
      return message.find(R"("type":1001,"data":{"foreground":0})") != std::string::npos;
    });
  })) << "the heartbeat follows the app's focus";

  backend.Push(1, core::Json::Object({{"award_amount", core::Json(core::Decimal("0.10"))}}), userId);
  EXPECT_TRUE(Until([&] { return std::count(notifyTypes.begin(), notifyTypes.end(), 1) == 1; }));

  backend.Stop();
  // The loss must be noticed before the backend starts again. Otherwise the old socket, still
  // reported as open, could be taken for the new connection.
  ASSERT_TRUE(Until([&] { return !socket->IsOpen(); }));
  backend.Start();
  // An open socket is not enough: the new secret arrives after the connection, and until it
  // differs from the first one a request would be signed with the old one.
  ASSERT_TRUE(Until([&] { return socket->IsOpen() && secret->Get() != first; }));
  EXPECT_EQ(Ask({std::string("login/user_level_info"), userId}), 0) << "signed with the new secret";
}

TEST_F(BackendClientTest, TwoTransportFailuresAreRetriedAndFourEndInTheRetryForm) {
  ASSERT_EQ(Ask({std::string("login/device_login"), std::string("00000000000000000000000000000002")}), 0);
  const int userId = replies.back()["data"]["user_id"].AsInt();
  context->token = replies.back()["data"]["token"].AsString();
  auto& retryForm = framework::Framework::Get<framework::WebRequestComponent>().RetryForm();

  // The next two tries fail and the third gets through, so the backend sees 2 + 1 = 3 requests
  // while the caller sees one reply with code 0.
  backend.Fail("login/user_level_info", 2);
  EXPECT_EQ(Ask({std::string("login/user_level_info"), userId}), 0);
  EXPECT_EQ(backend.Requests("login/user_level_info").size(), 3u);
  EXPECT_FALSE(retryForm.IsShown());

  backend.Fail("login/user_level_info", 4);
  EXPECT_EQ(Ask({std::string("login/user_level_info"), userId}), -1);
  // The 3 requests from before plus four failed tries make 7. The fourth failure ends the request,
  // so no fifth try follows.
  EXPECT_EQ(backend.Requests("login/user_level_info").size(), 7u);
  EXPECT_THAT(failures, ::testing::ElementsAre("HTTP status 500"));
  EXPECT_TRUE(retryForm.IsShown());
}

TEST_F(BackendClientTest, TheBackendRefusesARequestSignedWithAnotherSecret) {
  ASSERT_EQ(Ask({std::string("login/device_login"), std::string("00000000000000000000000000000001")}), 0);
  const int userId = replies.back()["data"]["user_id"].AsInt();
  context->token = replies.back()["data"]["token"].AsString();
  // Not empty, so the context signs with it and does not fall back to the default that the login
  // used.
  secret->Set("not-the-secret");
  // The refusal comes as a code inside a normal reply. A transport failure would have given -1,
  // after retries.
  EXPECT_EQ(Ask({std::string("login/user_level_info"), userId}), 403);
}

}  // namespace
}  // namespace net
