// The ads as the game meets them: the desktop's sample card watched to its reward or closed early, the
// interstitial's pacing, and the revenue reports that follow.
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/Constant.h"
#include "app/utility/MainThreadDispatcher.h"
#include "core/Record.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "platform/desktop/DesktopAdMediation.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/DesktopServices.h"
#include "services/AdMediationComponent.h"
#include "services/InterstitialAdsManager.h"
#include "services/ReportComponent.h"
#include "tests/app/support/GameSceneTest.h"

namespace services {
namespace {

using platform::desktop::AdOutcome;
using platform::desktop::DesktopAdMediation;
using platform::desktop::SampleAdCard;

/// A reporter that keeps what it is handed.
class KeptReports final : public IReporter {
 public:
  // The event comes by reference, so its data is turned into JSON here and stays readable after
  // the call.
  void Report(const ReportEvent& reportEvent) override {
    sent.push_back({reportEvent.EventType, reportEvent.userId, core::ToJson(reportEvent.Data)});
  }
  struct Sent {
    int type;
    int userId;
    core::Json data;
  };
  // In order of arrival, which the queue test relies on.
  std::vector<Sent> sent;
};

// One call of an ad callback. info is empty when no ad could be shown, and present when one was
// shown, even if it was closed early.
struct Answer {
  bool success;
  std::optional<platform::AdInfo> info;
};

// Builds the game's ad stack over the desktop ports. Settings, tips handler and reporter are
// process-wide, so the constructor sets them and the destructor puts them back for the next test.
class AdsTest : public app::GameSceneTest {
 protected:
  static constexpr const char* kMain = "main-unit";
  static constexpr const char* kSub = "sub-unit";
  static constexpr const char* kInterstitial = "interstitial-unit";
  static constexpr const char* kDictionary = "Assets/Game/Localization/English/Dictionaries/Default.xml";

  // The settings and the tips handler go in, and the extension's components are added, before
  // Ads() is first asked for here. The ports are members and therefore already in place when this
  // body runs.
  AdsTest() {
    ReportComponent::ResetForProcess();
    AdMediationComponent::OverrideSettings(AdMediationComponent::Settings{
        "key", kMain, kSub, kInterstitial, "reward-token", "interstitial-token"});
    AdMediationComponent::SetTipsHandler([this](const std::string& text) { tips.push_back(text); });
    engine::SceneObject& extension = world.Create("UGFExtension");
    extension.Add<framework::SettingComponent>();
    extension.Add<framework::LocalizationComponent>();
    extension.Add<app::MainThreadDispatcher>();
    extension.Add<ReportComponent>();
    // Called for its effect alone: it brings the mediation component up so that the step below can
    // load the units.
    Ads();
    Step(DesktopAdMediation::kLoadSeconds + 0.2);  // initialised, then every unit loaded
  }
  // The framework is shut down and the world emptied first, while the overrides still hold; the
  // static settings are reset after that.
  ~AdsTest() override {
    framework::Framework::Shutdown(framework::ShutdownType::Quit);
    world.Clear();
    AdMediationComponent::OverrideSettings(std::nullopt);
    // The handler captures this fixture, so leaving it in place would let a later tip write into a
    // destroyed object.
    AdMediationComponent::SetTipsHandler({});
    ReportComponent::ResetForProcess();
  }

  // Each call appends an entry, so the size of answers is the number of times the callback ran,
  // and a double answer would show.
  AdMediationComponent::Callback Record() {
    return [this](bool success, const std::optional<platform::AdInfo>& info) {
      answers.push_back({success, info});
    };
  }
  // Throws when no card is showing, so a test that taps too early or too late fails with a message
  // instead of using a null pointer.
  SampleAdCard& Card() {
    SampleAdCard* card = desktopAds->Card();
    if (!card) throw std::logic_error("no sample ad is showing");
    return *card;
  }
  void TapId(std::string_view id) { TapOn(*Card().Object().FindById(id)); }
  AdMediationComponent& Ads() { return AdMediationComponent::Instance(); }
  InterstitialAdsManager& Pacing() { return InterstitialAdsManager::Instance(); }
  // Empties the counter, then raises it by the value of entry 5: SetProgress(50) leaves 50. The
  // emptying depends on the table having no entry for ShowInterstitialAds at that moment.
  void SetProgress(int progress) {
    Pacing().ParseNodeConfig("5:" + std::to_string(progress));
    Pacing().ClearProgress(InterstitialAdsNodeType::ShowInterstitialAds);  // a node the table lacks: 0
    Pacing().AddProgress(InterstitialAdsNodeType::AfterLevelSettlement);
  }

  // The order of these members matters. desktopAds and attribution must be taken from made before
  // ports moves its contents away; they keep pointing at the same objects, which ScopedPorts then
  // holds.
  platform::desktop::DesktopPorts made = platform::desktop::MakeDesktopPorts();
  DesktopAdMediation* desktopAds = made.ads;
  platform::desktop::DesktopAttribution& attribution =
      static_cast<platform::desktop::DesktopAttribution&>(*made.ports.attribution);
  platform::ScopedPorts ports{std::move(made.ports)};
  std::vector<Answer> answers;
  std::vector<std::string> tips;
};

TEST_F(AdsTest, ARewardedAdWatchedToItsEndAnswersOnceWithItsRevenueAndNoGameTimePassesUnderIt) {
  // This entry survives the second parse inside SetProgress, so parsing adds to the table. The
  // granted reward later takes 50 down to 50 - 20 = 30.
  Pacing().ParseNodeConfig("0:-20");
  SetProgress(50);
  ASSERT_TRUE(Ads().MainRewardADReady());
  const double gameTime = engine.Time().now;

  Ads().ShowMainRewardAD(Record());
  StepFrames(2);
  ASSERT_TRUE(engine.Foreground());
  Step(SampleAdCard::kWatchSeconds / 2);
  TapId("collect");  // not there before the end: the tap lands on the card itself
  EXPECT_TRUE(answers.empty());
  // The two halves and the extra 0.1 carry the card just past its end. The answer arrives then,
  // while the card is still open, not when it is closed.
  Step(SampleAdCard::kWatchSeconds / 2 + 0.1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].success);
  ASSERT_TRUE(answers[0].info);
  EXPECT_EQ(answers[0].info->adUnitId, kMain);
  EXPECT_DOUBLE_EQ(answers[0].info->revenue, DesktopAdMediation::kRewardedRevenue);
  ASSERT_EQ(attribution.Events().size(), 1u);
  EXPECT_EQ(attribution.Events()[0].token, "reward-token");
  EXPECT_EQ(attribution.Events()[0].currency, "USD");
  EXPECT_EQ(Pacing().CurrentProgress(), 30);  // the granted reward lowers the pacing counter

  TapId("collect");
  StepFrames(2);
  EXPECT_EQ(desktopAds->Card(), nullptr);
  EXPECT_EQ(engine.Foreground(), nullptr);
  EXPECT_EQ(answers.size(), 1u);  // closing after the reward answers nothing more
  // Over five seconds went by on the clock, and only the frames after the card count as game time.
  EXPECT_LT(engine.Time().now - gameTime, 4 * kFrame);
}

TEST_F(AdsTest, TheCardFitsItsTextsInBothLanguages) {
  for (const auto& [language, folder] :
       {std::pair{framework::Language::English, "English"},
        std::pair{framework::Language::PortugueseBrazil, "PortugueseBrazil"}}) {
    UseLanguage(language, std::string("Assets/Game/Localization/") + folder + "/Dictionaries/Default.xml");
    for (const bool interstitial : {false, true}) {
      interstitial ? Ads().ShowInterstitialAds(Record()) : Ads().ShowMainRewardAD(Record());
      Step(1);
      const std::string name = std::string("SampleAdCard_") + folder + (interstitial ? "_interstitial" : "");
      Shot(name);
      // One second has already been played, so this ends about a second past the reward. The
      // interstitial must not have closed itself by then, since its texts and its collect button
      // are still needed.
      Step(SampleAdCard::kWatchSeconds);
      Shot(name + "_end");
      for (const engine::Text* text : Card().Object().AllInChildren<engine::Text>()) {
        // Texts hidden at this moment are not on screen and are skipped.
        if (!text->Object().IsActiveInHierarchy()) continue;
        EXPECT_FALSE(text->Overflows()) << name << ": " << text->GetText();
        // <NoKey> in a text marks a dictionary entry that is missing for the language.
        EXPECT_THAT(text->GetText(), ::testing::Not(::testing::HasSubstr("<NoKey>"))) << name;
      }
      TapId("collect");
      // Waits for the units to load again, otherwise the next round would have no ad to show.
      Step(DesktopAdMediation::kLoadSeconds + 0.2);
    }
  }
  // Two languages times two kinds of ad, one answer each.
  EXPECT_EQ(answers.size(), 4u);
}

TEST_F(AdsTest, ARewardedAdClosedEarlyAnswersFalseWithItsInformationAndTheUnitsLoadAgain) {
  Ads().ShowSubRewardAD(Record());
  StepFrames(2);
  Step(1);
  TapId("close");
  StepFrames(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].success);
  // Closing early still hands over the ad's information; success alone tells whether to grant the
  // reward.
  ASSERT_TRUE(answers[0].info);
  EXPECT_EQ(answers[0].info->adUnitId, kSub);
  EXPECT_TRUE(attribution.Events().empty());
  EXPECT_FALSE(Ads().SubRewardADReady());
  // The load time is enough here: a reload after a closed ad does not wait for a back-off.
  Step(DesktopAdMediation::kLoadSeconds + 0.1);
  EXPECT_TRUE(Ads().SubRewardADReady());
}

TEST_F(AdsTest, AnUnloadedRewardedUnitToastsAndAnswersBeforeTheRequestReturns) {
  // The tip is a localized text, so the dictionary has to be loaded before its wording can be
  // compared.
  UseLanguage(framework::Language::English, kDictionary);
  desktopAds->SetOutcome(AdOutcome::None);
  Ads().ShowMainRewardAD(Record());
  // No frame is stepped after the request, so the callback must have run inside it. Callers have
  // to be ready for that.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].success);
  EXPECT_FALSE(answers[0].info);
  EXPECT_THAT(tips, ::testing::ElementsAre("No video is ready yet. Please try again in a moment."));
  EXPECT_EQ(desktopAds->Card(), nullptr);
}

TEST_F(AdsTest, ReloadsBackOffUpToAMinuteAndASuccessStartsAgain) {
  // The wait is 2 to the power of the failures, with the exponent held at 6: three failures give 8
  // seconds, and six, seven or twenty give 64.
  const std::vector<std::pair<int, float>> cases{{1, 2}, {2, 4}, {3, 8}, {6, 64}, {7, 64}, {20, 64}};
  for (const auto& [failures, seconds] : cases)
    EXPECT_EQ(AdMediationComponent::BackOffSeconds(failures), seconds);

  desktopAds->SetOutcome(AdOutcome::None);
  Ads().ShowMainRewardAD(Record());  // the unit is empty now; nothing reloads it until a failure
  // Reports a failure by hand. The count becomes 1, which sets a reload 2 seconds ahead.
  Ads().OnRewardedAdLoadFailed(kMain, {});
  EXPECT_EQ(Ads().RewardAdsRetryTimes(), 1);
  Step(2 + DesktopAdMediation::kLoadSeconds + 0.1);  // the reload fails again: two more, one for each unit
  EXPECT_EQ(Ads().RewardAdsRetryTimes(), 3);
  desktopAds->SetOutcome(AdOutcome::Player);
  // Both units share one count. The third failure waits 2^3 = 8 seconds, so this step outlasts the
  // longest wait still pending, and a successful load puts the count back to 0.
  Step(8 + DesktopAdMediation::kLoadSeconds + 0.1);
  EXPECT_EQ(Ads().RewardAdsRetryTimes(), 0);
  EXPECT_TRUE(Ads().MainRewardADReady());
}

TEST_F(AdsTest, TheInterstitialShowsOnlyAtAFullCounterAndAPaidOneClearsItAndReportsItsRevenue) {
  auto reporter = std::make_shared<KeptReports>();
  ReportComponent::Initialize(reporter);
  int calledBack = 0;
  // One short of full: the callback runs at once and no card appears, so the game's flow goes on.
  SetProgress(99);
  Pacing().CheckAndShowInterstitialAds([&] { ++calledBack; });
  EXPECT_EQ(calledBack, 1);
  EXPECT_EQ(desktopAds->Card(), nullptr);

  Pacing().ParseNodeConfig("1:-100;5:100");
  // 99 + 100 stops at 100; the counter does not go past full.
  Pacing().AddProgress(InterstitialAdsNodeType::AfterLevelSettlement);
  ASSERT_EQ(Pacing().CurrentProgress(), 100);
  desktopAds->SetOutcome(AdOutcome::Reward);
  Pacing().CheckAndShowInterstitialAds([&] { ++calledBack; });
  StepFrames(2);
  ASSERT_NE(desktopAds->Card(), nullptr);
  EXPECT_EQ(Card().GetKind(), SampleAdCard::Kind::Interstitial);
  // Nobody taps: the card plays to its end and closes itself after kSelfCloseSeconds, and the
  // second callback comes from that.
  Step(SampleAdCard::kWatchSeconds + SampleAdCard::kSelfCloseSeconds + 0.2);
  EXPECT_EQ(desktopAds->Card(), nullptr);
  EXPECT_EQ(calledBack, 2);
  // Entry 1 of the table takes 100 off the full counter once the ad has paid.
  EXPECT_EQ(Pacing().CurrentProgress(), 0);
  ASSERT_EQ(reporter->sent.size(), 1u);
  EXPECT_EQ(reporter->sent[0].type, ReportEvent::kAdRevenue);
  // The revenue goes out as text and ad_space as a number.
  EXPECT_EQ(reporter->sent[0].data.Dump(), R"({"revenue":"0.0042","ad_space":2001})");
  ASSERT_EQ(attribution.AdRevenue().size(), 1u);
  EXPECT_EQ(attribution.AdRevenue()[0].unit, kInterstitial);
  EXPECT_EQ(attribution.Events().back().token, "interstitial-token");
  // The default of -1 tells a stored 0 from a value that was never saved.
  EXPECT_EQ(framework::Framework::Get<framework::SettingComponent>().GetInt(
                app::Constant::InterstitialAdsProgress(), -1),
            0);
}

// The game must go on whether or not the ad paid, so the callback runs in both cases. The counter
// drops for a paid ad alone, so the next check tries again.
TEST_F(AdsTest, AnInterstitialClosedUnpaidStillCallsBackAndLeavesTheCounterFull) {
  Pacing().ParseNodeConfig("5:100");
  Pacing().AddProgress(InterstitialAdsNodeType::AfterLevelSettlement);
  int calledBack = 0;
  Pacing().CheckAndShowInterstitialAds([&] { ++calledBack; });
  StepFrames(2);
  Step(1);
  TapId("close");
  StepFrames(2);
  EXPECT_EQ(calledBack, 1);
  EXPECT_EQ(Pacing().CurrentProgress(), 100);

  desktopAds->SetOutcome(AdOutcome::None);  // and with none loaded: at once, still full
  Pacing().CheckAndShowInterstitialAds([&] { ++calledBack; });
  // No frame has passed since the check, so with no ad loaded the callback runs inside the call.
  EXPECT_EQ(calledBack, 2);
  EXPECT_EQ(Pacing().CurrentProgress(), 100);
}

TEST_F(AdsTest, AReportMadeBeforeTheReporterWaitsForItInOrder) {
  ReportComponent& reports = ReportComponent::Find();
  reports.CreateADSReport(ReportEventType::TURNTABLE, {"u", "n", "", 0.0125});
  reports.CreateADSReport(ReportEventType::BALLOON, {"u", "n", "", 0.0000999});
  // Without a reporter the events are held in a static queue, which is why the fixture resets it
  // around each test.
  EXPECT_EQ(ReportComponent::QueuedCount(), 2u);
  EXPECT_EQ(attribution.AdRevenue().size(), 2u);  // the attribution records do not wait

  auto reporter = std::make_shared<KeptReports>();
  // Handing over a reporter empties the queue within the call, oldest first.
  ReportComponent::Initialize(reporter);
  EXPECT_EQ(ReportComponent::QueuedCount(), 0u);
  ASSERT_EQ(reporter->sent.size(), 2u);
  EXPECT_EQ(reporter->sent[0].data.Dump(), R"({"revenue":"0.0125","ad_space":1003})");
  // 0.0000999 is 9.99 times 10^-5 and is written with an exponent, while 0.0125 above stays in
  // plain decimals.
  EXPECT_EQ(reporter->sent[1].data.Dump(), R"({"revenue":"9.99E-05","ad_space":1004})");
}

}  // namespace
}  // namespace services
