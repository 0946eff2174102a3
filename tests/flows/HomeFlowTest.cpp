// The home screen as the player meets it against the local backend: what it shows, the rating prompt that
// the backend asks for and what the player answers, the tabs, and a home screen opened anew after a soft
// restart, which starts on its own tab.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/RestartSystem.h"
#include "app/UGF.h"
#include "app/events/GlobalNotifyCheckLuckyWithdrawEventArgs.h"
#include "app/events/NotifyActiveEntryBtnInMainForm.h"
#include "app/events/NotifyRefreshAcrossDays.h"
#include "app/utility/Tools.h"
#include "backend/LocalBackend.h"
#include "core/Json.h"
#include "data/DataActivityInfoManager.h"
#include "data/DataUserInfoManager.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/web_request/WebRequestComponent.h"
#include "framework/web_request/WebRequestRetryForm.h"
#include "tests/flows/support/FlowTest.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"
#include "ui/UIExtension.h"
#include "ui/home/CoinRewardPopupForm.h"
#include "ui/home/EvaluateForm.h"
#include "ui/home/MainForm.h"

namespace app {
namespace {

using core::Json;
using ::testing::HasSubstr;

constexpr const char* kPraiseInfo = "user/praise_info";
constexpr const char* kPraise = "user/praise";

class HomeFlowTest : public tests::FlowTest {
 protected:
  HomeFlowTest() {
    backend = std::make_unique<backend::LocalBackend>(backend::Options{.dataDir = backendDir.Path()});
    backend->PresetNewPlayers([](backend::Player& player) {
      player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
      player.level = 6;
      player.stars = 3;
      player.gold = core::Decimal(12450);
    });
  }
  // The game goes before the backend that it talks to.
  ~HomeFlowTest() override { driver.reset(); }

  void Start() { FlowTest::Start(backend->Address()); }

  /// The first run, in the language of the flag, up to the home screen.
  void FirstRunHome(const std::string& flag) {
    Start();
    ChooseLanguage(flag);
    Ok("tap PrivacyPolicyForm/content_bg/btn_next");
    Ok("wait MainForm");
  }

  /// The Task and Invite tabs over the home screen, looked at, and Home again.
  void VisitTabs(const std::string& language) {
    Ok("tap MainForm/varTask_btn");
    Ok("wait TaskForm");
    Ok("step 1.5");
    Shot("home-tasks-" + language);
    Ok("tap MainForm/varInvite_btn");
    Ok("wait InviteForm");
    Ok("step 1.5");
    EXPECT_THAT(Forms(), ::testing::Not(::testing::Contains("TaskForm")));
    Shot("home-invite-" + language);
    Ok("tap MainForm/varHome_btn");
    Ok("step 0.5");
    EXPECT_EQ(Topmost(), "MainForm");
  }

  ui::MainForm* Home() {
    return dynamic_cast<ui::MainForm*>(ui::UIExtension::GetUIForm(UGF::UI(), ui::UIFormId::MainForm));
  }
  int CoinPopups() {
    int open = 0;
    for (const std::string& form : Forms()) open += form == "CoinRewardPopupForm";
    return open;
  }

  tests::TempDir backendDir;
  std::unique_ptr<backend::LocalBackend> backend;
};

// A screen over the home screen takes every tap on it: none reaches the tabs or the entries below.
TEST_F(HomeFlowTest, TheScreensOverTheHomeScreenLetNoTapThroughToIt) {
  backend->PresetNewPlayers([](backend::Player& player) {
    player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
    player.level = 6;
    player.rated = true;
  });
  FirstRunHome("us");
  Ok("step 1");
  const std::vector<std::pair<std::string, std::string>> screens = {
      {"tap MainForm/varPlay_btn", "GameForm"},
      {"tap MainForm/varTurntable", "TurntableForm"},
      {"tap MainForm/varPicture", "PhotoForm"},
      {"tap MainForm/varStar", "PhotoColoringForm"},
  };
  for (const auto& [open, form] : screens) {
    SCOPED_TRACE(form);
    Ok(open);
    Ok("wait " + form);
    Ok("step 4");
    // Where the home screen's tabs and side entries lie.
    for (const char* point : {"tap 180 1870", "tap 900 1870", "tap 150 700", "tap 930 700"}) Ok(point);
    Ok("step 1");
    EXPECT_THAT(Forms(), ::testing::Not(::testing::Contains("TaskForm")));
    EXPECT_THAT(Forms(), ::testing::Not(::testing::Contains("InviteForm")));
    EXPECT_EQ(Forms().front(), form);
    Start();
    Ok("wait MainForm");
    Ok("step 1");
  }
}

TEST_F(HomeFlowTest, TheHomeScreenShowsThePlayerAndFiveStarsArePraiseThatOpensTheStoreReview) {
  FirstRunHome("us");
  Ok("wait EvaluateForm");
  Ok("step 0.5");
  const std::string home = Texts();
  EXPECT_THAT(home, HasSubstr("12,450"));
  EXPECT_THAT(home, HasSubstr("Level 6"));
  EXPECT_THAT(home, HasSubstr("Withdraw"));
  EXPECT_THAT(home, HasSubstr("Enjoying Goldlink?"));
  ASSERT_EQ(backend->Requests(kPraiseInfo).size(), 1u);
  EXPECT_TRUE(data::DataUserInfoManager::Instance().User().IsReviewed);
  Shot("rating-en");

  // The back key does not dismiss the prompt; star 5 and OK report praise.
  Ok("back");
  Ok("step 0.5");
  EXPECT_EQ(Topmost(), "EvaluateForm");
  Ok("tap EvaluateForm/varStar_5");
  Ok("tap EvaluateForm/varOkButton");
  Ok("wait EvaluateSuccessForm");
  Ok("step 0.5");
  Shot("rating-thanks-en");
  ASSERT_EQ(backend->Requests(kPraise).size(), 1u);
  EXPECT_EQ(Json::Parse(backend->Requests(kPraise)[0].body)["params"]["is_praise"].AsInt(), 1);
  EXPECT_TRUE(backend->GetPlayer().rated);
  Ok("tap EvaluateSuccessForm/varBtn_comfrim");
  Ok("step 1");
  EXPECT_EQ(Topmost(), "MainForm");
  Shot("home-en");
  VisitTabs("en");

  // The settings change the language, and the home screen follows, tabs and all.
  Ok("tap MainForm/varSet");
  Ok("wait SettingForm");
  Ok("step 0.5");
  Ok("tap SettingForm/set/Menu/selectLanguage");
  Ok("wait SelectLanguageForm");
  Ok("tap SelectLanguageForm/MainUI/Languagepoint/br");
  Ok("tap SelectLanguageForm/MainUI/ok");
  Ok("step 1");
  const std::string portuguese = Texts();
  EXPECT_THAT(portuguese, HasSubstr("Jogar"));
  EXPECT_THAT(portuguese, HasSubstr("Tarefas"));
  EXPECT_THAT(portuguese, HasSubstr("Convidar"));
  EXPECT_EQ(Topmost(), "SettingForm");  // the language form goes back to the settings
  Ok("tap SettingForm/set/ok_button");
  Ok("step 1");
  EXPECT_EQ(Topmost(), "MainForm");  // the prompt was answered, so it is not asked again
}

TEST_F(HomeFlowTest, FewerStarsAreNoPraiseAndTheScreensReadInPortuguese) {
  FirstRunHome("br");
  Ok("wait EvaluateForm");
  Ok("step 0.5");
  EXPECT_THAT(Texts(), HasSubstr("Nível 6"));
  auto* rating =
      dynamic_cast<ui::EvaluateForm*>(ui::UIExtension::GetUIForm(UGF::UI(), ui::UIFormId::EvaluateForm));
  ASSERT_NE(rating, nullptr);
  const auto filled = [rating] {
    std::string stars;
    const auto& full = rating->Object().At("panel/stars/star_1").Get<engine::Image>().GetSprite();
    for (int star = 1; star <= 5; ++star) {
      const auto& sprite =
          rating->Object().At(fmt::format("panel/stars/star_{0}", star)).Get<engine::Image>().GetSprite();
      stars += sprite == full ? '*' : '.';
    }
    return stars;
  };
  EXPECT_EQ(filled(), "*....");
  Ok("tap EvaluateForm/varStar_2");
  EXPECT_EQ(filled(), "**...");
  Ok("tap EvaluateForm/varStar_4");
  EXPECT_EQ(filled(), "****.");
  EXPECT_EQ(rating->CurrentStarNum(), 4);
  Ok("step 0.5");
  Shot("rating-pt");
  Ok("tap EvaluateForm/varOkButton");
  Ok("wait EvaluateSuccessForm");
  Ok("step 0.5");
  Shot("rating-thanks-pt");
  ASSERT_EQ(backend->Requests(kPraise).size(), 1u);
  EXPECT_EQ(Json::Parse(backend->Requests(kPraise)[0].body)["params"]["is_praise"].AsInt(), 0);
  Ok("tap EvaluateSuccessForm/varBtn_comfrim");
  Ok("step 1");
  EXPECT_EQ(Topmost(), "MainForm");
  Shot("home-pt");
  VisitTabs("pt");
}

TEST_F(HomeFlowTest, ARefusedRatingCheckShowsNothingAndTheNextRefreshAsksAgain) {
  backend->Refuse(kPraiseInfo, 5001, "Try again later.", 1);
  FirstRunHome("us");
  Ok("step 2");
  EXPECT_EQ(Topmost(), "MainForm");
  EXPECT_FALSE(data::DataUserInfoManager::Instance().User().IsReviewed);
  EXPECT_THAT(Texts(), ::testing::Not(HasSubstr("Try again later.")));

  // The colouring form closed, the home screen refreshes and asks again.
  Ok("tap MainForm/varStar");
  Ok("wait PhotoColoringForm");
  Ok("step 0.5");
  Ok("back");
  Ok("step 2");
  EXPECT_EQ(Topmost(), "EvaluateForm");
  EXPECT_EQ(backend->Requests(kPraiseInfo).size(), 2u);
}

TEST_F(HomeFlowTest, AHomeScreenOpenedAfterASoftRestartStartsOnItsOwnTabAndItsTabsStillAnswer) {
  backend->PresetNewPlayers([](backend::Player& player) {
    player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
  });
  FirstRunHome("us");
  Ok("step 1");
  EXPECT_TRUE(backend->Requests(kPraise).empty());
  EXPECT_EQ(Topmost(), "MainForm");  // not due before the fourth level

  Ok("tap MainForm/varTask_btn");
  Ok("step 0.3");
  EXPECT_EQ(ui::UIExtension::currentClickFormID, 1);

  const ui::MainForm* before = Home();
  const auto formsCamera = [] { return framework::Framework::Get<framework::UIComponent>().UICamera(); };
  EXPECT_EQ(formsCamera()->renderType, engine::CameraRenderType::Overlay);
  RestartSystem::Instance().Restart();
  Ok("wait MainForm 60");
  EXPECT_EQ(formsCamera()->renderType, engine::CameraRenderType::Overlay);  // stacked again by the new scene
  EXPECT_EQ(backend->Requests("login/device_login").size(), 2u);
  EXPECT_NE(Home(), before);
  Ok("step 1");
  EXPECT_EQ(ui::UIExtension::currentClickFormID, 0);
  EXPECT_TRUE(Home()->Object().At("Down/home/choose").IsActiveSelf());
  EXPECT_FALSE(Home()->Object().At("Down/task/choose").IsActiveSelf());
  Ok("tap MainForm/varTask_btn");
  Ok("step 0.3");
  EXPECT_EQ(ui::UIExtension::currentClickFormID, 1);
  EXPECT_TRUE(Home()->Object().At("Down/task/choose").IsActiveSelf());
  Ok("tap MainForm/varHome_btn");
  Ok("step 0.5");
  EXPECT_EQ(ui::UIExtension::currentClickFormID, 0);
  EXPECT_THAT(Forms(), ::testing::Not(::testing::Contains("TaskForm")));
}

// The restart that the retry panel offers is the player's only way on, so it draws over every form: here over
// the wheel, the network wait of the top group and a toast.
TEST_F(HomeFlowTest, TheRetryPanelsRestartAnswersOverEveryOpenForm) {
  backend->PresetNewPlayers([](backend::Player& player) {
    player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
    player.rated = true;
  });
  FirstRunHome("us");
  Ok("step 1");
  backend->Fail("wheel/get_wheel_config");
  Ok("tap MainForm/varTurntable");
  Ok("wait TurntableForm");
  ui::UIExtension::OpenUIForm(UGF::UI(), ui::UIFormId::NetLoadingForm);
  Tools::ShowTipsPopupForm("A toast on top");
  Ok("step 3");
  ASSERT_TRUE(framework::Framework::Get<framework::WebRequestComponent>().RetryForm().IsShown());
  EXPECT_THAT(Forms(), ::testing::IsSupersetOf({"NetLoadingForm", "TurntableForm"}));
  Shot("retry-over-forms-us");

  backend->ClearFaults();
  Ok("tap Launcher/Framework/WebRequestComponent/retry/btn_refresh");
  Ok("wait MainForm 60");
  EXPECT_EQ(backend->Requests("login/device_login").size(), 2u);
  EXPECT_FALSE(framework::Framework::Get<framework::WebRequestComponent>().RetryForm().IsShown());
}

TEST_F(HomeFlowTest, EveryEntryLeadsToItsActivityOrSaysThatItIsComing) {
  backend->PresetNewPlayers([](backend::Player& player) {
    player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
    player.stars = 5;
  });
  FirstRunHome("us");
  Ok("step 1");
  struct Entry {
    const char* button;
    const char* form;  ///< Empty: the feature is still to come.
  };
  for (const Entry& entry : {Entry{"varTurntable", "TurntableForm"}, Entry{"varPicture", "PhotoForm"},
                             Entry{"varStar", "PhotoColoringForm"}, Entry{"varSet", "SettingForm"},
                             Entry{"varH5", "WebViewForm"}, Entry{"varTask_btn", "TaskForm"},
                             Entry{"varInvite_btn", "InviteForm"}, Entry{"varWithdraw", "WithdrawForm"}}) {
    Ok(std::string("tap MainForm/") + entry.button);
    if (*entry.form) {
      Ok(std::string("wait ") + entry.form);
      Ok("step 1");
      Ok("back");
      Ok("step 1");
      EXPECT_EQ(Topmost(), "MainForm") << entry.button;
      EXPECT_EQ(ui::UIExtension::currentClickFormID, 0) << entry.button;
    } else {
      Ok("step 0.3");
      EXPECT_THAT(Texts(), HasSubstr("Coming soon")) << entry.button;
      Ok("step 3.5");
    }
  }
  Ok("tap MainForm/varHome_btn");
  Ok("tap MainForm/varPlay_btn");
  Ok("wait GameLoadingForm");
}

TEST_F(HomeFlowTest, ALevelRewardTakenHomeIsCreditedOnceByTheCoinPopupAndTheRatingCheckFollowsItsClose) {
  backend->PresetNewPlayers([](backend::Player& player) {
    player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
    player.gold = core::Decimal(1000);
  });
  for (const std::string flag : {"us", "br"}) {
    FirstRunHome(flag);
    Ok("step 1");
    ASSERT_NE(Home(), nullptr);
    const std::size_t checks = backend->Requests(kPraiseInfo).size();
    int checked = 0;
    auto heard = framework::Events().Subscribe<GlobalNotifyCheckLuckyWithdrawEventArgs>([&] { ++checked; });

    Home()->RefreshMainUI(data::RewardItem(data::RewardItem::kGoldId, core::Decimal(50), 1), false);
    Ok("wait CoinRewardPopupForm");
    EXPECT_EQ(Gold(), core::Decimal(1050));  // credited as it opens, before the coins fly
    Ok("step 0.3");
    const std::string shown = Texts();
    EXPECT_THAT(shown, HasSubstr("+ 50"));
    EXPECT_THAT(shown, HasSubstr("1,000"));  // the popup's own label counts up only when the first coin lands
    Shot("coin-popup-" + flag);
    Ok("step 1.6");
    Shot("coin-fly-" + flag);
    EXPECT_EQ(backend->Requests(kPraiseInfo).size(), checks);  // the rating check waits for the close
    Ok("step 2");
    EXPECT_EQ(CoinPopups(), 0);
    EXPECT_EQ(Gold(), core::Decimal(1050));
    EXPECT_THAT(Texts(), HasSubstr("1,050"));
    EXPECT_EQ(checked, 1);
    Ok("step 0.5");
    EXPECT_EQ(backend->Requests(kPraiseInfo).size(), checks + 1);
    backend->PresetNewPlayers([](backend::Player& player) {
      player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
      player.gold = core::Decimal(1000);
    });
    // The next round is a new device, so a new player.
    driver.reset();
    std::filesystem::remove_all(dataDir.Path());
    std::filesystem::create_directories(dataDir.Path());
  }
}

TEST_F(HomeFlowTest, ASecondCoinPopupOverTheFirstCreditsItsOwnGrantAndNeitherIsCreditedTwice) {
  FirstRunHome("us");
  Ok("step 1");
  const core::Decimal before = Gold();
  int closed = 0;
  ui::CoinRewardPopupForm::Show(ui::CoinRewardParam::kActivityType, core::Decimal(120), [&] { ++closed; });
  Ok("step 0.8");
  ui::CoinRewardPopupForm::Show(ui::CoinRewardParam::kWheelType, core::Decimal(30), [&] { ++closed; });
  Ok("step 0.3");
  EXPECT_EQ(CoinPopups(), 2);
  EXPECT_EQ(Gold(), before + core::Decimal(150));
  Ok("step 3");
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Gold(), before + core::Decimal(150));
  Ok("step 1");
  EXPECT_EQ(CoinPopups(), 0);
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(Gold(), before + core::Decimal(150));
}

TEST_F(HomeFlowTest, RightAfterTheFirstLevelTheWithdrawGuideHoldsTheEntriesUntilWithdrawOpensItsForm) {
  backend->PresetNewPlayers([](backend::Player& player) { player.guidesDone = {backend::kFirstLevelGuide}; });
  FirstRunHome("us");
  Ok("step 0.5");
  ASSERT_NE(Home(), nullptr);
  EXPECT_TRUE(Home()->IsGuideing());
  EXPECT_THAT(Texts(), HasSubstr("Tap Withdraw"));
  Shot("home-guide-en");
  // The veil takes the taps meant for Play; Withdraw stands above it.
  const auto play = driver->Run("tap MainForm/varPlay_btn");
  ASSERT_TRUE(play);
  EXPECT_THAT((*play)["error"].AsString(), HasSubstr("covered by MainForm/GuideMask"));

  // The level guide's overlay tells the home screen to turn its entries on, and off.
  const engine::Button& playButton = Home()->Object().At("play/start").Get<engine::Button>();
  EXPECT_FALSE(playButton.IsInteractable());
  for (const bool active : {true, false}) {
    framework::Events().Fire(this, NotifyActiveEntryBtnInMainForm::Create(active));
    Ok("step 0.1");
    EXPECT_EQ(playButton.IsInteractable(), active);
  }

  Ok("tap MainForm/varWithdraw");
  Ok("wait WithdrawForm");
  EXPECT_FALSE(Home()->IsGuideing());  // the withdraw screen takes the guide on
}

TEST_F(HomeFlowTest, TheBigRewardBarTheWheelBadgeAndTheColouringEntryFollowTheActivitiesFigures) {
  backend->PresetNewPlayers([](backend::Player& player) {
    player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
    player.gold = core::Decimal(12450);
  });
  FirstRunHome("us");
  Ok("step 1");
  ui::MainForm* home = Home();
  ASSERT_NE(home, nullptr);
  engine::SceneObject& form = home->Object();
  engine::SceneObject& reward = form.At("left/reward");
  engine::SceneObject& badge = form.At("left/wheel/badge");
  data::DataActivityInfoManager& activities = data::DataActivityInfoManager::Instance();

  struct Case {
    int cleared, required, left;
    bool shown, red;
    float fill;
    const char* text;
  };
  for (const Case& bar : {Case{0, 3, 0, false, false, 0, ""}, Case{1, 4, 2, true, false, 0.25f, "1/4"},
                          Case{4, 4, 1, true, true, 1, "4/4"}}) {
    activities.m_LevelBigPackInfo->SetLevelBigPackConfig({}, bar.required);
    activities.m_LevelBigPackInfo->UpdateClearedLevelCount(bar.cleared, bar.left);
    home->RefreshBigRewardBar();
    EXPECT_EQ(reward.IsActiveSelf(), bar.shown) << bar.text;
    if (!bar.shown) continue;
    EXPECT_EQ(reward.At("red").IsActiveSelf(), bar.red) << bar.text;
    EXPECT_FLOAT_EQ(reward.At("bar").Get<engine::Slider>().Value(), bar.fill);
    EXPECT_EQ(reward.At("bar/label").Get<engine::Text>().GetText(), bar.text);
  }
  home->InitBigRewardUI();  // after a claim the bar starts again
  EXPECT_EQ(reward.At("bar/label").Get<engine::Text>().GetText(), "0/4");
  EXPECT_FALSE(reward.At("red").IsActiveSelf());

  // The badge shows the spins left, and none without spins.
  activities.m_TurntableInfo->UpdateWheelFrequency(3);
  home->RefreshTurntableRed();
  EXPECT_TRUE(badge.IsActiveSelf());
  EXPECT_EQ(badge.At("num").Get<engine::Text>().GetText(), "3");
  Shot("home-activities-en");
  activities.m_TurntableInfo->UpdateWheelFrequency(0);
  home->RefreshTurntableRed();
  EXPECT_FALSE(badge.IsActiveSelf());

  // The new day asks the wheel's figures again, and the badge follows the reply.
  const std::size_t asked = backend->Requests("wheel/get_wheel_config").size();
  framework::Events().Fire(this, NotifyRefreshAcrossDays::Create(this));
  Ok("step 1");
  // The wheel's own reply may ask once more when the backend's day has changed as well.
  EXPECT_GT(backend->Requests("wheel/get_wheel_config").size(), asked);
  const int spins = activities.m_TurntableInfo->WheelFrequency;
  EXPECT_GT(spins, 0);
  EXPECT_TRUE(badge.IsActiveSelf());
  EXPECT_EQ(badge.At("num").Get<engine::Text>().GetText(), std::to_string(spins));

  // Once every card is coloured, the colouring entry goes and Play takes the middle.
  data::CardInfo& card = *activities.m_cardInfo;
  card.card_id = data::CardInfo::kLastCard;
  card.total_progress = {10, 15, 20, 25, 30, 35, 40, 50};
  card.card_progress = 49;
  home->SetStarBtnActive();
  EXPECT_TRUE(form.At("play/coloring").IsActiveSelf());
  card.card_progress = 50;
  home->SetStarBtnActive();
  EXPECT_FALSE(form.At("play/coloring").IsActiveSelf());
  EXPECT_EQ(form.At("play/start").GetTransform().LocalPosition().x, 0);
}

}  // namespace
}  // namespace app
