// The game layer's start-up as the player meets it, against the real local backend: the language, the
// login, the push channel and the consent on the first run, none of them asked again on the second, and the
// retry form wherever start-up cannot go on.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/Program.h"
#include "app/SingletonManager.h"
#include "app/UGF.h"
#include "app/boot/UIInitForm.h"
#include "backend/LocalBackend.h"
#include "core/File.h"
#include "core/Json.h"
#include "core/Log.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "framework/Framework.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/web_request/WebRequestComponent.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"
#include "ui/KitShowcase.h"

namespace app {
namespace {

using core::Json;
using ::testing::HasSubstr;

constexpr const char* kLogin = "login/device_login";
constexpr const char* kLevelInfo = "login/user_level_info";
constexpr const char* kRetryButton = "Launcher/Framework/WebRequestComponent/retry/btn_refresh";

class StartupFlowTest : public ::testing::Test {
 protected:
  StartupFlowTest() {
    core::Log::SetListener([this](core::LogLevel level, std::string_view line) {
      // The version check is the boot layer's own request, which the reply station does not know.
      if (level >= core::LogLevel::Warning &&
          line.find("not found request params") == std::string_view::npos) {
        logged.emplace_back(line);
      }
    });
    backend = std::make_unique<backend::LocalBackend>(backend::Options{.dataDir = backendDir.Path()});
  }
  ~StartupFlowTest() override {
    driver.reset();
    framework::Framework::Options().resourceMode.reset();
    core::Log::SetListener({});
  }

  /// A new process on the same device: nothing of the last run's singletons is left.
  void Start() {
    driver.reset();
    SingletonManager::Instance().DestroyAll();
    logged.clear();
    framework::Framework::Options().resourceMode = framework::ResourceMode::Package;
    ProgramOptions options;
    options.dataDir = dataDir.Path();
    options.size = {1080, 1920};
    options.backendUrl = backend->Address();
    driver = std::make_unique<driver::Driver>(std::move(options), 7);
  }

  Json Ok(const std::string& line) {
    const auto answer = driver->Run(line);
    EXPECT_TRUE(answer && (*answer)["ok"].AsBool()) << line << " answered " << (answer ? answer->Dump() : "");
    return answer ? *answer : Json();
  }
  std::string Procedure() { return Ok("state")["procedure"].AsString(); }
  std::vector<std::string> Forms() {
    std::vector<std::string> forms;
    const Json state = Ok("state");
    for (const Json& form : state["forms"].Items()) forms.push_back(form.AsString());
    return forms;
  }
  /// Steps until the procedure is current, for at most `seconds` of game time.
  bool ReachProcedure(const std::string& name, double seconds = 20) {
    for (double waited = 0; waited < seconds; waited += 0.25) {
      if (Procedure() == name) return true;
      Ok("step 0.25");
    }
    return Procedure() == name;
  }
  void Shot(const std::string& name) {
    const char* folder = std::getenv("GOLDLINK_SHOTS");
    if (folder && *folder) Ok(fmt::format("shot {0}/{1}.png", folder, name));
  }
  Json Settings() {
    return Json::Parse(core::ReadFile(std::filesystem::path(dataDir.Path()) / "settings.json"));
  }
  bool RetryFormShown() {
    auto* requests = framework::Framework::Find<framework::WebRequestComponent>();
    return requests && requests->RetryForm().IsShown();
  }
  bool StandInShown() {
    return driver->GetProgram().GetEngine().GetWorld().FindFirst<ui::KitShowcase>() != nullptr;
  }
  bool LoadingViewShown() {
    boot::UIInitForm* view = boot::UIInitForm::Instance();
    return view && view->IsLoadingFormOpen();
  }
  /// Every visible text, as the driver lists them.
  std::string Texts() { return Ok("texts").Dump(); }
  bool Logged(const std::string& part) {
    for (const std::string& line : logged) {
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
    Ok("tap SelectLanguageForm/MainUI/Languagepoint/" + flag);
    Ok("tap SelectLanguageForm/MainUI/ok");
    Ok("wait PrivacyPolicyForm");
    EXPECT_EQ(Procedure(), "ProcedurePrivacyPolicy");
  }

  tests::TempDir dataDir;
  tests::TempDir backendDir;
  std::vector<std::string> logged;
  std::unique_ptr<backend::LocalBackend> backend;
  std::unique_ptr<driver::Driver> driver;
};

TEST_F(StartupFlowTest, TheFirstRunChoosesTheLanguageLogsInOpensTheChannelAndAsksForConsentOnce) {
  FirstRunToConsent("br");
  EXPECT_EQ(Settings()["Setting.Language"].AsString(), "PortugueseBrazil");
  ASSERT_EQ(backend->Requests(kLogin).size(), 1u);
  EXPECT_EQ(Json::Parse(backend->Requests(kLogin)[0].body)["public"]["lang"].AsString(), "pt");
  EXPECT_EQ(backend->SocketCount(), 1);
  const data::UserInfos& user = data::DataUserInfoManager::Instance().User();
  EXPECT_EQ(user.UserID, backend->GetPlayer().id);
  EXPECT_TRUE(data::DataUserInfoManager::Instance().Config().Token);
  EXPECT_FALSE(Settings().Has("PrivacyPolicy0"));

  // The consent is the only way on; the back key agrees too.
  Ok("back");
  ASSERT_TRUE(ReachProcedure("ProcedureMain"));
  EXPECT_TRUE(Settings()["PrivacyPolicy0"].AsBool());
  EXPECT_EQ(backend->Requests(kLevelInfo).size(), 1u);
  Ok("step 2");
  EXPECT_TRUE(StandInShown());
  EXPECT_FALSE(LoadingViewShown());
  EXPECT_THAT(Forms(), ::testing::IsEmpty());
  EXPECT_FALSE(RetryFormShown());

  // The second start asks for neither, and logs in as the same player.
  const int userId = user.UserID;
  Start();
  ASSERT_TRUE(ReachProcedure("ProcedureMain"));
  Ok("step 2");
  EXPECT_EQ(data::DataUserInfoManager::Instance().User().UserID, userId);
  EXPECT_EQ(backend->Requests(kLogin).size(), 2u);
  EXPECT_TRUE(StandInShown());
  EXPECT_THAT(logged, ::testing::IsEmpty());
}

}  // namespace
}  // namespace app
