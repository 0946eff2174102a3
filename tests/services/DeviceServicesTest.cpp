// The phone's bridges as the desktop plays them: device checks once a minute, the clipboard, sharing, the
// advertising id, the review, and the web view's calls and page events.
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "data/DataUserInfoManager.h"
#include "engine/input/Input.h"
#include "framework/Framework.h"
#include "framework/sound/SoundComponent.h"
#include "net/RequestPublicData.h"
#include "platform/desktop/DesktopJavaBridge.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/DesktopServices.h"
#include "services/AndroidBridgeComponent.h"
#include "services/DeviceStatusCache.h"
#include "services/WebViewComponent.h"
#include "tests/engine/support/EngineTest.h"

namespace services {
namespace {

using platform::desktop::DesktopJavaBridge;

class DeviceServicesTest : public engine::EngineTest {
 protected:
  // The cache is static, so without a reset an answer from an earlier test could still count as
  // fresh and the first update would ask nothing.
  DeviceServicesTest() { DeviceStatusCache::Reset(); }
  ~DeviceServicesTest() override {
    world.Clear();
    // Asking HasInstance first skips tests that never used the manager. It goes after the world,
    // so the scene's objects are gone before the user data is.
    if (data::DataUserInfoManager::HasInstance()) data::DataUserInfoManager::Instance().Destroy();
  }

  // One full round of checks asks isVPNActive once, so its count serves as the number of rounds.
  int Checks() const { return java.CallCount(DesktopJavaBridge::kCheckManager, "isVPNActive"); }

  // The references below are bound to objects inside made before ports moves its contents away, so
  // the declaration order has to stay.
  platform::desktop::DesktopPorts made = platform::desktop::MakeDesktopPorts();
  DesktopJavaBridge& java = *made.java;
  platform::desktop::DesktopAdvertisingId& advertisingId =
      static_cast<platform::desktop::DesktopAdvertisingId&>(*made.ports.advertisingId);
  platform::desktop::DesktopReview& review =
      static_cast<platform::desktop::DesktopReview&>(*made.ports.review);
  platform::ScopedPorts ports{std::move(made.ports)};
};

TEST_F(DeviceServicesTest, TheDeviceChecksAreAskedAtMostOnceAMinute) {
  java.Checks().vpn = true;
  DeviceStatusCache::UpdateStatus();
  EXPECT_EQ(Checks(), 1);
  EXPECT_EQ(DeviceStatusCache::VpnStatus(), 1);
  EXPECT_EQ(DeviceStatusCache::SimulatorStatus(), 0);

  java.Checks().vpn = false;
  java.Checks().simulator = true;
  // Both answers have changed by now, but 30 seconds is within the minute, so the update asks
  // nothing.
  Step(30);
  DeviceStatusCache::UpdateStatus();
  EXPECT_EQ(Checks(), 1);
  EXPECT_EQ(DeviceStatusCache::VpnStatus(), 1);  // still the answer of a minute ago

  // 30 + 31 = 61 seconds since the first round, just past the minute.
  Step(31);
  DeviceStatusCache::UpdateStatus();
  EXPECT_EQ(Checks(), 2);
  EXPECT_EQ(DeviceStatusCache::VpnStatus(), 0);
  EXPECT_EQ(DeviceStatusCache::SimulatorStatus(), 1);
  // Just the simulator answer was switched on above, yet the cloud phone status follows it to 1.
  EXPECT_EQ(DeviceStatusCache::CloudPhoneStatus(), 1);
  EXPECT_EQ(DeviceStatusCache::SimCardStatus(), 0);

  net::RequestPublicData block;
  // The block is filled from the cached answers; the count of rounds stays at 2.
  DeviceStatusCache::FillPublicBlock(block);
  EXPECT_EQ(Checks(), 2);
  EXPECT_EQ(std::tie(block.is_vpn, block.is_simulator, block.is_sim, block.is_cloudphone),
            std::tuple(0, 1, 0, 1));
}

TEST_F(DeviceServicesTest, TheClipboardIsTheEnginesAndSharingCopiesTheTextAndSaysSo) {
  AndroidBridgeComponent::CopyTextToClipboard("GOLD-2024");
  EXPECT_EQ(engine.GetInput().Clipboard(), "GOLD-2024");
  EXPECT_EQ(AndroidBridgeComponent::GetTextFormClipboard(), "GOLD-2024");
  // Text placed behind the bridge's back is read at once, so the bridge keeps no copy of its own.
  engine.GetInput().SetClipboard("typed elsewhere");
  EXPECT_EQ(AndroidBridgeComponent::GetTextFormClipboard(), "typed elsewhere");

  std::vector<std::string> told;
  java.SetAnnounce([&](const std::string& text) { told.push_back(text); });
  // Sharing replaces whatever the clipboard held and announces it once; the check looks for the
  // text inside the announcement, not for its exact wording.
  AndroidBridgeComponent::ShareText("Join me with code GOLD-2024", "Goldlink");
  EXPECT_EQ(engine.GetInput().Clipboard(), "Join me with code GOLD-2024");
  EXPECT_THAT(told, ::testing::ElementsAre(::testing::HasSubstr("Join me with code GOLD-2024")));
}

TEST_F(DeviceServicesTest, TheVibrationKeepsQuietWhileItsSoundGroupIsMuted) {
  const auto vibrations = [&] { return java.CallCount(DesktopJavaBridge::kCheckManager, "Vibrate"); };
  // Works before this test has set up a sound component, so a missing one does not silence the
  // vibration.
  AndroidBridgeComponent::Vibrate();
  EXPECT_EQ(vibrations(), 1);

  framework::RegisterFrameworkComponents(engine.GetComponentRegistry());
  Build(R"(<Node><SoundComponent groups="Vibrate:1"/></Node>)");
  auto& sound = framework::Framework::Get<framework::SoundComponent>();
  // While the group is muted the call stops before it reaches Java: the running count stays at 1
  // and moves to 2 after unmuting.
  sound.GetGroup("Vibrate")->SetMuted(true);
  AndroidBridgeComponent::Vibrate();
  EXPECT_EQ(vibrations(), 1);
  sound.GetGroup("Vibrate")->SetMuted(false);
  AndroidBridgeComponent::Vibrate();
  EXPECT_EQ(vibrations(), 2);

  AndroidBridgeComponent::CancelVibrate();
  EXPECT_EQ(java.CallCount(DesktopJavaBridge::kCheckManager, "CancelVibrate"), 1);
}

// Three ways for a call not to fit: the activity argument is absent, the class is unknown, or a
// number stands where the method takes text. Each throws JavaError to the caller.
TEST_F(DeviceServicesTest, AJavaCallThatDoesNotFitEndsTheCaller) {
  EXPECT_THROW(java.CallStatic(DesktopJavaBridge::kCheckManager, "isVPNActive", {}), platform::JavaError);
  EXPECT_THROW(java.CallStatic("com.tools.checker.Missing", "isVPNActive", {java.CurrentActivity()}),
               platform::JavaError);
  EXPECT_THROW(
      java.CallStatic(DesktopJavaBridge::kCheckManager, "CopyTextToClipboard", {java.CurrentActivity(), 42}),
      platform::JavaError);
}

TEST_F(DeviceServicesTest, TheAdvertisingIdLastsAndItsAbsenceIsAnEmptyTextAndAnError) {
  const std::string id = AndroidBridgeComponent::GetAndroidAdvertiserId();
  EXPECT_THAT(id, ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
  // A second request has to give the same id, not a newly made one.
  EXPECT_EQ(AndroidBridgeComponent::GetAndroidAdvertiserId(), id);

  // Callers get an empty text and no exception, so they have to check for it; the single logged
  // error is the other sign.
  advertisingId.SetAvailable(false);
  EXPECT_EQ(AndroidBridgeComponent::GetAndroidAdvertiserId(), "");
  EXPECT_THAT(errors, ::testing::ElementsAre("GetAndroidAdvertiserId Error"));
}

TEST_F(DeviceServicesTest, TheReviewIsOfferedOnlyWhileThePlayerMayGiveOneAndOnlyOnce) {
  // A reference into the shared user data, so setting it here is what the bridge sees. Despite its
  // name, true means that the review may be offered.
  bool& reviewed = data::DataUserInfoManager::Instance().User().IsReviewed;
  auto& bridge = world.Create("extension").Add<AndroidBridgeComponent>();
  int done = 0;
  bridge.AwakeGoogleReview([&] { ++done; });
  // With the flag still false nothing is launched, and the callback is not run either: done
  // reaches 1 through the next call alone.
  EXPECT_EQ(review.Launches(), 0);

  reviewed = true;
  bridge.AwakeGoogleReview([&] { ++done; });
  EXPECT_EQ(review.Launches(), 1);
  EXPECT_EQ(done, 1);
  // Offering the review uses the flag up, which is why the third call neither launches it nor runs
  // its callback.
  EXPECT_FALSE(reviewed);
  bridge.AwakeGoogleReview([&] { ++done; });
  EXPECT_EQ(done, 1);
}

TEST_F(DeviceServicesTest, TheWebViewPostsItsCallsInOrderAndHandsPageEventsToItsSubscribersTillRemoved) {
  auto& webView = world.Create("extension").Add<WebViewComponent>();
  // A single call posts both onInit and addWebView to the Java side.
  webView.LoadWebView("WebViewComponent", "https://example.test/game", 1080, 1700, 1, "[]");
  EXPECT_EQ(java.CallCount(DesktopJavaBridge::kWebViewManager, "onInit"), 1);
  EXPECT_EQ(java.CallCount(DesktopJavaBridge::kWebViewManager, "addWebView"), 1);

  std::vector<std::string> finished, counted;
  // These subscriptions are held to the end of the test, so the silence after RemoveWebView comes
  // from the removal and not from a subscription running out.
  engine::Subscription a =
      webView.InternalOnPageFinished([&](const std::string& text) { finished.push_back(text); });
  engine::Subscription b =
      webView.InternalOnCountdownDone([&](const std::string& index) { counted.push_back(index); });
  std::vector<std::string> started;
  engine::Subscription c =
      webView.InternalOnPageStarted([&](const std::string& text) { started.push_back(text); });
  // Page events arrive as a receiver name, a method name and one text. Each event lands in the
  // list of its own subscriber and in no other.
  java.SendMessage(WebViewComponent::kReceiver, "OnPageStarted", "https://example.test/game");
  java.SendMessage(WebViewComponent::kReceiver, "OnPageFinished", "https://example.test/game");
  java.SendMessage(WebViewComponent::kReceiver, "OnCountdownDone", "2");
  EXPECT_THAT(started, ::testing::ElementsAre("https://example.test/game"));
  EXPECT_THAT(finished, ::testing::ElementsAre("https://example.test/game"));
  EXPECT_THAT(counted, ::testing::ElementsAre("2"));

  // A new queue of turns and another address go to the page that is open.
  webView.android_webview_setRewardQueueFromJson(R"([{"reward":100,"duration":30}])");
  // The new address makes the desktop's page report its own start, so started gains a second entry
  // without a message sent by hand.
  webView.android_webview_setUrl("WebViewComponent", "https://example.test/other");
  EXPECT_EQ(java.CallCount(DesktopJavaBridge::kWebViewManager, "setRewardQueueFromJson"), 1);
  EXPECT_EQ(java.CallCount(DesktopJavaBridge::kWebViewManager, "loadUrl"), 1);
  EXPECT_THAT(started, ::testing::ElementsAre("https://example.test/game", "https://example.test/other"));

  webView.RemoveWebView("WebViewComponent");
  // Late messages can still arrive after the removal; they must reach nobody, so the lists stay at
  // one and two entries.
  java.SendMessage(WebViewComponent::kReceiver, "OnCountdownDone", "3");
  java.SendMessage(WebViewComponent::kReceiver, "OnPageStarted", "https://example.test/third");
  EXPECT_EQ(counted.size(), 1u);
  EXPECT_EQ(started.size(), 2u);
  EXPECT_EQ(java.CallCount(DesktopJavaBridge::kWebViewManager, "removeWebView"), 1);
}

}  // namespace
}  // namespace services
