// The game layer's start-up as the player meets it, against the real local backend: the language, the
// login, the push channel and the consent on the first run, none of them asked again on the second, and the
// retry form wherever start-up cannot go on.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/Program.h"
#include "app/UGF.h"
#include "app/events/GlobalNotifyCheckLuckyWithdrawEventArgs.h"
#include "app/events/NotifyRefreshAcrossDays.h"
#include "backend/LocalBackend.h"
#include "backend/Player.h"
#include "core/Culture.h"
#include "core/File.h"
#include "core/FileWriter.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Version.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "framework/Framework.h"
#include "framework/config/ConfigComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/web_request/WebRequestComponent.h"
#include "net/KvWebSocket.h"
#include "tests/flows/support/FlowTest.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"

namespace app {
namespace {

/// The numbers' culture for one test, English again after it.
struct InCulture {
  explicit InCulture(const core::Culture& culture) { core::Culture::SetCurrent(culture); }
  ~InCulture() { core::Culture::SetCurrent(core::Culture::English()); }
  InCulture(const InCulture&) = delete;
  InCulture& operator=(const InCulture&) = delete;
};

using core::Json;
using ::testing::HasSubstr;

constexpr const char* kLogin = "login/device_login";
constexpr const char* kLevelInfo = "login/user_level_info";
constexpr const char* kRetryButton = "Launcher/Framework/WebRequestComponent/retry/btn_refresh";

class StartupFlowTest : public tests::FlowTest {
 protected:
  StartupFlowTest() {
    core::Log::SetListener([this](core::LogLevel level, std::string_view line) {
      all.emplace_back(line);
      // The version check is the boot layer's own request, which the reply station does not know.
      if (level >= core::LogLevel::Warning &&
          line.find("not found request params") == std::string_view::npos) {
        logged.emplace_back(line);
      }
    });
    backend = std::make_unique<backend::LocalBackend>(backend::Options{.dataDir = backendDir.Path()});
  }
  // The game goes before the backend that it talks to, and before the listener to its log.
  ~StartupFlowTest() override {
    driver.reset();
    core::Log::SetListener({});
  }

  /// A new run on the same device.
  void Start() {
    driver.reset();
    logged.clear();
    all.clear();
    FlowTest::Start(backend->Address());
  }

  /// Steps until the procedure is current, for at most `seconds` of game time.
  bool ReachProcedure(const std::string& name, double seconds = 20) {
    for (double waited = 0; waited < seconds; waited += 0.25) {
      if (Procedure() == name) return true;
      Ok("step 0.25");
    }
    return Procedure() == name;
  }
  Json Settings() {
    engine::Engine::Current().GetFileWriter().Flush();
    return Json::Parse(core::ReadFile(std::filesystem::path(dataDir.Path()) / "settings.json"));
  }
  bool RetryFormShown() {
    auto* requests = framework::Framework::Find<framework::WebRequestComponent>();
    return requests && requests->RetryForm().IsShown();
  }
  bool Logged(const std::string& part, bool anyLevel = false) {
    for (const std::string& line : anyLevel ? all : logged) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  /// The first run up to the consent form, in the language of the flag tapped.
  void FirstRunToConsent(const std::string& flag) {
    Start();
    Ok("wait SelectLanguageForm");
    EXPECT_EQ(Procedure(), "ProcedureSelectLanguage");
    EXPECT_TRUE(backend->Requests(kLogin).empty());  // nobody logs in before the language is chosen
    Ok("back");                                      // the first run cannot go on without a language
    Ok("step 0.5");
    EXPECT_THAT(Forms(), ::testing::ElementsAre("SelectLanguageForm"));
    Ok("tap SelectLanguageForm/MainUI/Languagepoint/" + flag);
    Ok("tap SelectLanguageForm/MainUI/ok");
    Ok("wait PrivacyPolicyForm");
    EXPECT_EQ(Procedure(), "ProcedurePrivacyPolicy");
  }

  /// A device that has chosen its language and agreed before.
  void Returning() {
    core::WriteFileAtomically(std::filesystem::path(dataDir.Path()) / "settings.json",
                              R"({"Setting.Language":"English","PrivacyPolicy0":true})");
  }

  tests::TempDir backendDir;
  std::vector<std::string> logged;  ///< Warnings and errors.
  std::vector<std::string> all;
  std::unique_ptr<backend::LocalBackend> backend;
};

TEST_F(StartupFlowTest, TheFirstRunChoosesTheLanguageLogsInOpensTheChannelAndAsksForConsentOnce) {
  FirstRunToConsent("br");
  EXPECT_EQ(Settings()["Setting.Language"].AsString(), "PortugueseBrazil");
  ASSERT_EQ(backend->Requests(kLogin).size(), 1u);
  const Json loginPublic = Json::Parse(backend->Requests(kLogin)[0].body)["public"];
  EXPECT_EQ(loginPublic["lang"].AsString(), "pt");
  EXPECT_EQ(loginPublic["version"].AsString(), core::AppVersion());  // the app's, not the configuration's
  EXPECT_THAT(loginPublic["android_id"].AsString(), ::testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(backend->SocketCount(), 1);
  // The game's channel follows the app's focus, which its heartbeats tell the backend.
  driver->GetProgram().GetEngine().GetInput().Push(engine::FocusInput{false});
  Ok("step 0.1");
  ASSERT_TRUE(data::DataUserInfoManager::Instance().Config().WebSocket);
  EXPECT_FALSE(data::DataUserInfoManager::Instance().Config().WebSocket->IsForeground());
  driver->GetProgram().GetEngine().GetInput().Push(engine::FocusInput{true});
  Ok("step 0.1");
  const data::UserInfos& user = data::DataUserInfoManager::Instance().User();
  const backend::Player player = backend->GetPlayer();
  EXPECT_EQ(user.UserID, player.id);
  EXPECT_EQ(user.UserName, player.name);
  EXPECT_EQ(user.InviteCode, player.inviteCode);
  EXPECT_FALSE(user.IsGuideDone(data::UserInfos::kFirstLevelGuide));
  EXPECT_TRUE(Logged("Attribution event t5wpn3", true));  // a new player registers once
  EXPECT_TRUE(data::DataUserInfoManager::Instance().Config().Token);
  EXPECT_FALSE(Settings().Has("PrivacyPolicy0"));

  // The consent is the only way on; the back key agrees too.
  Ok("back");
  ASSERT_TRUE(ReachProcedure("ProcedureMain"));
  EXPECT_TRUE(Settings()["PrivacyPolicy0"].AsBool());
  EXPECT_EQ(backend->Requests(kLevelInfo).size(), 1u);
  Ok("step 2");
  // The first level's guide is not done yet, so the level screen is the first screen.
  EXPECT_THAT(Forms(), ::testing::Contains("GameForm"));
  EXPECT_FALSE(RetryFormShown());

  // The second start asks for neither, and logs in as the same player.
  const int userId = user.UserID;
  Start();
  ASSERT_TRUE(ReachProcedure("ProcedureMain"));
  Ok("step 2");
  EXPECT_EQ(data::DataUserInfoManager::Instance().User().UserID, userId);
  EXPECT_EQ(backend->Requests(kLogin).size(), 2u);
  EXPECT_FALSE(Logged("Attribution event t5wpn3", true));
  EXPECT_FALSE(Logged("Attribution event q9ebj6", true));  // nor is the language asked for again
  EXPECT_THAT(Forms(), ::testing::Contains("GameForm"));
  EXPECT_THAT(logged, ::testing::IsEmpty());
}

TEST_F(StartupFlowTest, ARefusedLoginKeepsItsMessageReadableAndTheRetryFormStartsAnew) {
  Returning();
  backend->Refuse(kLogin, 5002, "This device is blocked.");
  Start();
  Ok("step 3");
  EXPECT_EQ(Procedure(), "ProcedureLogin");
  EXPECT_TRUE(RetryFormShown());
  EXPECT_THAT(Texts(), HasSubstr("This device is blocked."));
  EXPECT_TRUE(Logged("error code 5002, error message is 'This device is blocked.'."));
  Shot("startup-refused-login-en");

  backend->ClearFaults();
  Ok(std::string("tap ") + kRetryButton);
  ASSERT_TRUE(ReachProcedure("ProcedureMain"));
  EXPECT_FALSE(RetryFormShown());
}

TEST_F(StartupFlowTest, APushChannelThatNeverOpensEndsInTheRetryForm) {
  Returning();
  backend->Rewrite(kLogin, [](Json& reply) {
    Json* data = reply.Find("data");
    if (data) data->Set("ws", "ws://127.0.0.1:9/nowhere");
  });
  Start();
  ASSERT_TRUE(ReachProcedure("ProcedureScoket"));
  Ok("step 30");
  EXPECT_FALSE(RetryFormShown());  // the client's own attempts come first
  Ok("step 15");
  EXPECT_EQ(Procedure(), "ProcedureScoket");
  EXPECT_TRUE(RetryFormShown());
}

TEST_F(StartupFlowTest, TwoFailedLoginsAreRetriedAndFourEndInTheRetryFormWhoseRestartLogsIn) {
  Returning();
  backend->Fail(kLogin, 2);
  Start();
  ASSERT_TRUE(ReachProcedure("ProcedureMain", 30));
  EXPECT_EQ(backend->Requests(kLogin).size(), 3u);
  EXPECT_FALSE(RetryFormShown());

  backend->Fail(kLogin, 4);
  Start();
  ASSERT_TRUE(ReachProcedure("ProcedureLogin"));
  for (int i = 0; i < 120 && !RetryFormShown(); ++i) Ok("step 0.25");
  EXPECT_TRUE(RetryFormShown());
  EXPECT_EQ(backend->Requests(kLogin).size(), 7u);
  EXPECT_TRUE(Logged("login failure, error message is"));
  Ok(std::string("tap ") + kRetryButton);
  ASSERT_TRUE(ReachProcedure("ProcedureMain", 30));
  EXPECT_EQ(backend->Requests(kLogin).size(), 8u);
}

TEST_F(StartupFlowTest, TheBackendsLoginAgainCodeSendsTheLoginAgainAtOnce) {
  Returning();
  backend->Refuse(kLogin, 61008, "Please log in again.", 3);
  Start();
  ASSERT_TRUE(ReachProcedure("ProcedureMain"));
  EXPECT_EQ(backend->Requests(kLogin).size(), 4u);
  EXPECT_FALSE(RetryFormShown());
}

TEST_F(StartupFlowTest, RefusedLevelSettingsAreAskedAgainButARefusedConfigurationIsADeadEnd) {
  Returning();
  backend->Refuse(kLevelInfo, 5003, "Busy.", 2);
  backend->Refuse("withdrawal/config", 7001, "Cash-out is closed for now.");
  Start();
  ASSERT_TRUE(ReachProcedure("ProcedureLoginAfterPreLoad"));
  Ok("step 3");
  EXPECT_EQ(backend->Requests(kLevelInfo).size(), 3u);
  EXPECT_TRUE(Logged("获取关卡信息失败,重新获取"));
  EXPECT_EQ(Procedure(), "ProcedureLoginAfterPreLoad");
  EXPECT_TRUE(RetryFormShown());
  EXPECT_THAT(Texts(), HasSubstr("Cash-out is closed for now."));

  backend->ClearFaults();
  Ok(std::string("tap ") + kRetryButton);
  ASSERT_TRUE(ReachProcedure("ProcedureMain"));
}

TEST_F(StartupFlowTest, AMainSceneWithoutARowIsADeadEndThatOffersARestart) {
  Returning();
  backend->Hold("withdrawal/config", 1);
  Start();
  ASSERT_TRUE(ReachProcedure("ProcedureLoginAfterPreLoad"));
  ASSERT_TRUE(UGF::Config().ParseData("Scene.Main = 99"));  // a configuration naming a scene of no row
  backend->ReleaseHeld();
  ASSERT_TRUE(ReachProcedure("ProcedureChangeScene"));
  Ok("step 1");
  EXPECT_EQ(Procedure(), "ProcedureChangeScene");
  EXPECT_TRUE(Logged("Can not load scene '99' from data table."));
  EXPECT_TRUE(RetryFormShown());

  Ok(std::string("tap ") + kRetryButton);  // the restart reads the configuration anew
  ASSERT_TRUE(ReachProcedure("ProcedureMain"));
  EXPECT_FALSE(RetryFormShown());
}

TEST_F(StartupFlowTest, TheMainProcedureCreditsAGoldPushAndRollsTheDayOverOnce) {
  Returning();
  backend->SetSecondsLeftToday(5);
  Start();
  ASSERT_TRUE(ReachProcedure("ProcedureMain"));
  int rollovers = 0;
  auto heard = UGF::Event().Subscribe<NotifyRefreshAcrossDays>([&] { ++rollovers; });
  const data::UserInfos& user = data::DataUserInfoManager::Instance().User();
  const core::Decimal before = user.GoldRewards.num;

  std::vector<bool> offers;
  auto offered = UGF::Event().Subscribe<GlobalNotifyCheckLuckyWithdrawEventArgs>(
      [&](const GlobalNotifyCheckLuckyWithdrawEventArgs& event) {
        if (const bool* shown = event.userData.As<bool>()) offers.push_back(*shown);
      });
  data::DataUserInfoManager::Instance().User().SetInviteWithdrawAmount({10001, core::Decimal("2.00"), 1});

  // The amounts are read alike in a culture that writes decimals with a comma.
  const InCulture brazilian(core::Culture::Brazilian());
  backend->Push(1, Json::Object({{"award_amount", 250}}));
  backend->Push(2, Json::Object({{"award_amount", 999}}));
  backend->Push(1, Json::Object({{"award_amount", "250"}}));  // not a number: not acted on
  // A notice only tells of a credit: one that would take gold or balance away is not acted on.
  backend->Push(1, Json::Object({{"award_amount", -250}}));
  backend->Push(3, Json::Object({{"banknote", "-1.50"}}));
  backend->Push(3, Json::Object({{"banknote", -2}}));
  backend->Push(3, Json::Object({{"banknote", "1.50"}}));
  backend->Push(6, Json::Object({{"is_display", true}}));
  // The last notice has come once its check was asked for.
  EXPECT_TRUE(tests::StepUntil(*driver, [&offers] { return !offers.empty(); })) << "the notices";
  Ok("step 1");
  EXPECT_EQ(user.GoldRewards.num, before + core::Decimal(250));
  EXPECT_EQ(user.InviteWithdrawAmount->num.ToString(), "3.50");
  EXPECT_THAT(offers, ::testing::ElementsAre(true));

  Ok("step 5");
  EXPECT_EQ(rollovers, 1);
  EXPECT_EQ(user.ReMainingTime, 0);
  Ok("step 6");
  EXPECT_EQ(rollovers, 1);
}

}  // namespace
}  // namespace app
