// Colouring, the album and the mini-game page as the player reaches them from the home screen, against the
// local backend: stars spent and told to the backend, a finished card, the page's reward turns claimed and
// credited once each, a refused claim, and a claim that a newer one overtook.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "activities/webview/WebViewController.h"
#include "backend/LocalBackend.h"
#include "core/Json.h"
#include "data/DataActivityInfoManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "game/GameManager.h"
#include "tests/flows/support/FlowTest.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

using core::Json;
using ::testing::HasSubstr;

constexpr const char* kCards = "card/collection";
constexpr const char* kAward = "webview/report_webview_award";
constexpr const char* kTime = "webview/report_webview_time";

class PhotoAndMiniGamesFlowTest : public tests::FlowTest {
 protected:
  PhotoAndMiniGamesFlowTest() {
    backend = std::make_unique<backend::LocalBackend>(backend::Options{.dataDir = backendDir.Path()});
    backend->PresetNewPlayers([](backend::Player& player) {
      player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
      player.level = 2;
      player.stars = 12;
      player.card = 1;
      player.cardProgress = 8;
      player.gold = core::Decimal(1000);
    });
  }
  ~PhotoAndMiniGamesFlowTest() override { driver.reset(); }

  /// The first run, in the language of the flag, up to the home screen; later runs go straight there.
  void Home(const std::string& flag = "us") {
    Start(backend->Address());
    if (flag != "again") {
      ChooseLanguage(flag);
      Ok("tap PrivacyPolicyForm/content_bg/btn_next");
    }
    Ok("wait MainForm");
    Ok("step 4");  // the first run's toast goes
  }

  engine::Input& Input() { return engine::Engine::Current().GetInput(); }
  std::vector<Json> Sent(const char* path) {
    std::vector<Json> params;
    for (const auto& request : backend->Requests(path)) params.push_back(request.Params());
    return params;
  }

  tests::TempDir backendDir;
  std::unique_ptr<backend::LocalBackend> backend;
};

TEST_F(PhotoAndMiniGamesFlowTest, StarsColourTheCardTheBackendHearsOfThemAndANewStartShowsTheSameProgress) {
  Home("us");
  Ok("tap MainForm/varStar");
  Ok("wait PhotoColoringForm");
  Ok("step 0.5");
  EXPECT_THAT(Texts(), HasSubstr("80%"));
  Shot("flow-coloring-en");
  Ok("tap PhotoColoringForm/colour");
  Ok("step 0.5");
  EXPECT_THAT(Texts(), HasSubstr("90%"));
  Ok("tap PhotoColoringForm/colour");
  Ok("wait PhotoRewardForm");
  Ok("step 1");
  Shot("flow-photo-reward-en");
  ASSERT_EQ(Sent(kCards).size(), 1u);
  EXPECT_EQ(Sent(kCards)[0]["card_id"].AsInt(), 1);
  EXPECT_EQ(Sent(kCards)[0]["consume_star_count"].AsInt(), -2);
  EXPECT_EQ(backend->GetPlayer().stars, 10);
  EXPECT_EQ(backend->GetPlayer().card, 2);
  EXPECT_EQ(backend->GetPlayer().cardProgress, 0);
  Ok("tap PhotoRewardForm/claim");
  Ok("step 0.5");
  EXPECT_EQ(Topmost(), "MainForm");

  // Three more stars on card 2, then the back key: the stars are reported all the same.
  Ok("tap MainForm/varStar");
  Ok("wait PhotoColoringForm");
  Ok("step 0.5");
  for (int tap = 0; tap < 3; ++tap) Ok("tap PhotoColoringForm/colour");
  Ok("back");
  Ok("step 0.5");
  EXPECT_EQ(Topmost(), "MainForm");
  ASSERT_EQ(Sent(kCards).size(), 2u);
  EXPECT_EQ(Sent(kCards)[1]["consume_star_count"].AsInt(), -3);
  EXPECT_EQ(backend->GetPlayer().stars, 7);
  EXPECT_EQ(backend->GetPlayer().cardProgress, 3);
  EXPECT_EQ(game::GameManager::Instance().starNum, 7);
  EXPECT_THAT(Texts(), HasSubstr("\"7\""));  // the home screen's star count

  // The album shows card 1 in colour and card 2 grey.
  Ok("tap MainForm/varPicture");
  Ok("wait PhotoForm");
  Ok("step 0.5");
  Shot("flow-album-en");
  EXPECT_THAT(Texts(), HasSubstr("1/8"));
  Ok("tap PhotoForm/right");
  Ok("step 0.5");
  EXPECT_THAT(Texts(), HasSubstr("Win stars in levels"));
  Ok("tap PhotoForm/back");
  Ok("step 0.5");

  Home("again");
  const data::CardInfo& card = *data::DataActivityInfoManager::Instance().m_cardInfo;
  EXPECT_EQ(card.card_id, 2);
  EXPECT_EQ(card.card_progress, 3);
  EXPECT_EQ(game::GameManager::Instance().starNum, 7);
}

TEST_F(PhotoAndMiniGamesFlowTest, WithoutStarsTheColourButtonSpendsNothing) {
  backend->PresetNewPlayers([](backend::Player& player) {
    player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
    player.stars = 0;
  });
  Home("br");
  Ok("tap MainForm/varStar");
  Ok("wait PhotoColoringForm");
  Ok("step 0.5");
  Shot("flow-coloring-pt");
  Ok("tap PhotoColoringForm/colour");
  Ok("tap PhotoColoringForm/top/close");
  Ok("step 0.5");
  EXPECT_EQ(Topmost(), "MainForm");
  EXPECT_TRUE(Sent(kCards).empty());
  EXPECT_EQ(backend->GetPlayer().cardProgress, 0);
}

TEST_F(PhotoAndMiniGamesFlowTest, ThePageCountsTheTurnsDownAndEachFinishedTurnIsPaidOnClientAndBackend) {
  Home("us");
  Ok("tap MainForm/varH5");
  Ok("wait WebViewForm");
  Ok("step 0.5");
  const std::string page = Texts();
  EXPECT_THAT(page, HasSubstr("Reward 1 of 3"));
  EXPECT_THAT(page, HasSubstr("+200"));
  EXPECT_THAT(page, HasSubstr("1:00"));
  Shot("flow-webview-en");

  Ok("step 60");
  ASSERT_EQ(Sent(kAward).size(), 1u);
  EXPECT_EQ(Sent(kAward)[0]["reward_count"].AsInt(), 1);
  EXPECT_EQ(Gold(), core::Decimal(1200));
  EXPECT_EQ(backend->GetPlayer().gold, core::Decimal(1200));
  EXPECT_EQ(activities::WebViewController::Instance().remaining_reward_count(), 2);
  EXPECT_THAT(Texts(), HasSubstr("+300"));

  // The app goes to the background after 75 seconds on the page: the time is reported. Back, the count
  // starts again, and leaving 10 seconds later reports those.
  Ok("step 14.5");
  Input().Push(engine::PauseInput{.paused = true});
  Ok("step 0.5");
  ASSERT_EQ(Sent(kTime).size(), 1u);
  EXPECT_EQ(Sent(kTime)[0]["webview_time"].AsInt(), 75);
  Input().Push(engine::PauseInput{.paused = false});
  Ok("step 10.2");
  Ok("back");
  Ok("step 0.5");
  EXPECT_EQ(Topmost(), "MainForm");
  ASSERT_EQ(Sent(kTime).size(), 2u);
  EXPECT_EQ(Sent(kTime)[1]["webview_time"].AsInt(), 10);
  EXPECT_EQ(backend->GetPlayer().today.miniGameSeconds, 85);

  // Opened again, the page starts from the second turn.
  Ok("tap MainForm/varH5");
  Ok("wait WebViewForm");
  Ok("step 0.5");
  EXPECT_THAT(Texts(), HasSubstr("Reward 1 of 2"));
  Ok("tap WebViewForm/top/back");
  Ok("step 0.5");
  EXPECT_EQ(Topmost(), "MainForm");
}

TEST_F(PhotoAndMiniGamesFlowTest, AtTheDayChangeTheOpenPageGetsTheWholeListAgainAndClaimsCountFromOne) {
  backend->SetSecondsLeftToday(80);
  Home("us");
  Ok("tap MainForm/varH5");
  Ok("wait WebViewForm");
  Ok("step 61");
  ASSERT_EQ(Sent(kAward).size(), 1u);
  EXPECT_EQ(activities::WebViewController::Instance().remaining_reward_count(), 2);
  EXPECT_THAT(Texts(), HasSubstr("Reward 2 of 3"));  // the page goes on through its own queue

  backend->AdvanceTime(100);  // the backend's day is over; the game's ends with its own timer
  Ok("step 25");
  EXPECT_EQ(activities::WebViewController::Instance().remaining_reward_count(), 3);
  EXPECT_THAT(Texts(), HasSubstr("Reward 1 of 3"));
  Ok("step 61");
  ASSERT_EQ(Sent(kAward).size(), 2u);
  EXPECT_EQ(Sent(kAward)[1]["reward_count"].AsInt(), 1);
  EXPECT_EQ(Gold(), core::Decimal(1400));
  EXPECT_EQ(backend->GetPlayer().gold, core::Decimal(1400));
}

TEST_F(PhotoAndMiniGamesFlowTest, ARefusedClaimPaysNothingAndAnAcceptedClaimThatANewerOneOvertookIsPaidOnce) {
  // Turns of five seconds, so that a held reply is still awaited when the next turn is done.
  backend = std::make_unique<backend::LocalBackend>(backend::Options{
      .dataDir = backendDir.Path(), .economy = Json::Parse(R"({"miniGames": {"minigame_config_list": [
        {"reward_count": 1, "reward_gold": {"id": 10001, "num": 200, "type": 1}, "turn_around_time": 5},
        {"reward_count": 2, "reward_gold": {"id": 10001, "num": 300, "type": 1}, "turn_around_time": 5},
        {"reward_count": 3, "reward_gold": {"id": 10001, "num": 500, "type": 1}, "turn_around_time": 5}]}})")});
  backend->PresetNewPlayers([](backend::Player& player) {
    player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
    player.gold = core::Decimal(1000);
  });
  Home("br");
  Ok("tap MainForm/varH5");
  Ok("wait WebViewForm");
  Ok("step 0.5");
  EXPECT_THAT(Texts(), HasSubstr("Prêmio 1 de 3"));
  Shot("flow-webview-pt");
  backend->Refuse(kAward, 409, "Not yet.", 1);
  Ok("step 5");
  ASSERT_EQ(Sent(kAward).size(), 1u);
  EXPECT_EQ(Gold(), core::Decimal(1000));
  EXPECT_EQ(backend->GetPlayer().gold, core::Decimal(1000));
  EXPECT_EQ(activities::WebViewController::Instance().remaining_reward_count(), 3);

  // The next turn claims turn 1 again, and the backend pays it, but its reply is held back until a newer
  // claim of turn 1 has been refused.
  backend->Hold(kAward, 1);
  Ok("step 5");
  ASSERT_EQ(Sent(kAward).size(), 2u);
  EXPECT_EQ(backend->GetPlayer().gold, core::Decimal(1200));
  Ok("step 5");
  ASSERT_EQ(Sent(kAward).size(), 3u);
  EXPECT_EQ(Sent(kAward)[2]["reward_count"].AsInt(), 1);
  EXPECT_EQ(Gold(), core::Decimal(1000));
  backend->ReleaseHeld();
  Ok("step 1");
  EXPECT_EQ(Gold(), core::Decimal(1200));
  EXPECT_EQ(backend->GetPlayer().gold, core::Decimal(1200));
  EXPECT_EQ(activities::WebViewController::Instance().remaining_reward_count(), 2);
  Ok("step 2");
  EXPECT_EQ(Gold(), core::Decimal(1200));
  EXPECT_THAT(Texts(), HasSubstr("Volte amanhã"));  // the page's queue is done
}

}  // namespace
}  // namespace app
