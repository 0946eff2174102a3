// The device services' requests on the wire: the ad-revenue report and the advertising-id report.
#include <memory>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "core/Json.h"
#include "data/DataUserInfoManager.h"
#include "framework/base/BaseComponent.h"
#include "framework/web_request/WebRequestComponent.h"
#include "framework/web_request/WebRequestRetryForm.h"
#include "net/RequestContext.h"
#include "net/WebRequestExtension.h"
#include "net/WebRequestResponseStation.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/DesktopServices.h"
#include "services/AndroidBridgeComponent.h"
#include "services/ReportComponent.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/framework/support/TestHttpServer.h"

namespace services {
namespace {

using ::testing::SizeIs;

// A request context with fixed answers, so that the requests do not depend on a login, a device or
// the clock. Only the base address varies, since the test server's address is known at run time.
class PlainContext final : public net::RequestContext {
 public:
  std::string BaseUrl() const override { return baseUrl; }
  std::optional<std::string> Token() const override { return "token-1"; }
  std::string SigningSecret() const override { return "secret"; }
  std::string AttributionId() const override { return "adid-1"; }
  std::int64_t UnixMilliseconds() const override { return 1767000000000; }
  void FillDevice(net::RequestPublicData&) const override {}
  void FillDeviceStatus(net::RequestPublicData&) override {}

  std::string baseUrl;
};

class ReportRequestsTest : public framework::FrameworkTest {
 protected:
  static constexpr int kUserId = 7001;

  ReportRequestsTest() {
    // The types are registered before the scene is loaded, because the scene names its components
    // by these type names.
    framework::RegisterFrameworkComponents(registry);
    registry.Add<net::WebRequestResponseStation, ReportComponent, AndroidBridgeComponent>();
    WriteAsset("Scenes/Launcher.scene", R"(
      <Node name="Framework">
        <Add type="BaseComponent" launcher="Scenes/Launcher.scene"/>
        <Add type="EventComponent"/>
        <Add type="LocalizationComponent"/>
        <Add type="WebRequestComponent" timeout="15" retryForm="retry"/>
        <Add type="WebRequestResponseStation"/>
        <Add type="ReportComponent"/>
        <Add type="AndroidBridgeComponent"/>
        <Node name="retry" active="false">
          <Add type="WebRequestRetryForm"/>
          <Text name="text_content"/>
          <Node name="btn_refresh"><Add type="Button"/><Text name="Text"/></Node>
        </Node>
      </Node>)");
    context->baseUrl = server.Url("");
    // Drops the last character of the server's address. The request paths bring their own leading
    // slash, as the targets expected below show.
    context->baseUrl.pop_back();
    net::WebRequestExtension::SetContext(context);
    // The cached id and the report component's state are static and outlive a test, so what an
    // earlier test left is cleared before the scene starts.
    net::WebRequestExtension::_cachedAdid.clear();
    ReportComponent::ResetForProcess();
    // Set before any report is made; the bodies checked below carry this id as user_id.
    data::DataUserInfoManager::Instance().User().UserID = kUserId;
    world.LoadScene("Scenes/Launcher.scene");
    StepFrames();
    server.SetReply({.status = 200, .body = R"({"code":0,"data":{},"msg":"","time":1767000000123})"});
  }
  ~ReportRequestsTest() override {
    // The framework stops first, then the world goes, and only after that are the static request
    // state, the context and the player data taken away, so nothing still running finds them
    // missing.
    framework::Framework::Shutdown(framework::ShutdownType::Quit);
    world.Clear();
    net::WebRequestExtension::m_RequestParamsDict.clear();
    net::WebRequestExtension::SetContext(nullptr);
    ReportComponent::ResetForProcess();
    if (data::DataUserInfoManager::HasInstance()) data::DataUserInfoManager::Instance().Destroy();
  }

  // Counts passes, not measured time: 0.2 gives 12 passes and 2 gives 120. Each pass waits for
  // traffic and then steps the frames, so that replies are handled on this thread.
  void Pump(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      framework::Framework::WaitForTraffic(0.5);
      StepFrames();
    }
  }
  // The "params" part of the body of the request with this index, counted from 0 in order of
  // arrival. at() throws when there are too few requests, so tests assert the count first.
  core::Json Params(std::size_t index) const {
    return core::Json::Parse(server.Requests().at(index).body)["params"];
  }
  bool RetryFormShown() const {
    return framework::Framework::Get<framework::WebRequestComponent>().RetryForm().IsShown();
  }

  platform::desktop::DesktopPorts made = platform::desktop::MakeDesktopPorts();
  // Taken before the next member moves the ports away; the declaration order of these three
  // members matters.
  platform::desktop::DesktopAdvertisingId& advertisingId =
      static_cast<platform::desktop::DesktopAdvertisingId&>(*made.ports.advertisingId);
  platform::ScopedPorts ports{std::move(made.ports)};
  tests::TestHttpServer server;
  std::shared_ptr<PlainContext> context = std::make_shared<PlainContext>();
};

TEST_F(ReportRequestsTest, AnAdRevenueReportCarriesTheKindThePlayerAndTheRevenueBeforeTheAdSpace) {
  ReportComponent::Find().CreateADSReport(ReportEventType::TURNTABLE,
                                          {"main-reward", "Sample network", "", 0.0125});
  ReportComponent::HttpReportInitialize();  // the report made before waits for it
  Pump(0.2);
  ASSERT_THAT(server.Requests(), SizeIs(1));
  EXPECT_EQ(server.Requests()[0].target, "/feature/report");
  // The whole text is compared, so the order of the keys counts as well. The revenue travels as
  // the string "0.0125", while the ad space and the report type travel as numbers.
  EXPECT_EQ(Params(0).Dump(),
            R"({"user_id":7001,"report_type":1,"report_params":{"revenue":"0.0125","ad_space":1003}})");

  // From here on the server answers with a failure, which concerns the second report only.
  server.SetReply({.status = 500});
  ReportComponent::Find().CreateADSReport(ReportEventType::BALLOON,
                                          {"sub-reward", "Sample network", "", 0.5});
  // Pumped longer than before, to leave time for a repeat to show up. The count of 2 is the first
  // report plus one try of the second; a repeat would make it 3.
  Pump(2);
  EXPECT_THAT(server.Requests(), SizeIs(2));  // a failed report is not sent again
  EXPECT_FALSE(RetryFormShown());
}

TEST_F(ReportRequestsTest, TheAdvertisingIdIsReportedOnlyWhenThereIsOne) {
  auto& bridge = framework::Framework::Get<AndroidBridgeComponent>();
  advertisingId.SetAvailable(false);
  // ReportGoogleId returns a task, which does its work when the bridge's own lifetime runs it.
  // Frames must follow before the outcome can be seen.
  bridge.Life().Run(bridge.ReportGoogleId());
  Pump(0.2);
  // With no id available nothing is sent at all, not even a request with an empty id.
  EXPECT_THAT(server.Requests(), SizeIs(0));

  advertisingId.SetAvailable(true);
  // The same component is asked again, so the attempt without an id must not have blocked later
  // ones.
  bridge.Life().Run(bridge.ReportGoogleId());
  Pump(0.2);
  ASSERT_THAT(server.Requests(), SizeIs(1));
  EXPECT_EQ(server.Requests()[0].target, "/user/gps_adid_report");
  const core::Json params = Params(0);
  EXPECT_EQ(params["gps_adid"].AsString(), AndroidBridgeComponent::GetAndroidAdvertiserId());
  EXPECT_EQ(params["user_id"].AsInt(), kUserId);
}

}  // namespace
}  // namespace services
