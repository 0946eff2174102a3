// The first level's tutorial from a first start to its reward, and a timed level that runs out, is revived,
// runs out again and is tried again, all by taps through the driver against the local backend.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/Json.h"
#include "core/Log.h"
#include "data/DataLevelInfoManager.h"
#include "data/DataUserInfoManager.h"
#include "framework/Framework.h"
#include "framework/ui/UIComponent.h"
#include "game/GameForm.h"
#include "game/GameManager.h"
#include "game/guide/GuideConfigInfo.h"
#include "services/AdMediationComponent.h"
#include "services/ReportComponent.h"
#include "tests/flows/support/FlowTest.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"
#include "ui/UIExtension.h"

namespace app {
namespace {

using core::Json;

constexpr const char* kLevelReport = "level/clear_customs_report";
constexpr const char* kGuideReport = "guide/report_progress";
/// The tiles that the tutorial lights, in order.
constexpr int kTutorialTiles[] = {2, 3, 0, 4, 1, 8};

class ResultFlowTest : public tests::FlowTest {
 protected:
  ResultFlowTest() {
    backend = std::make_unique<backend::LocalBackend>(backend::Options{.dataDir = backendDir.Path()});
  }
  // The game goes before the backend that it talks to.
  ~ResultFlowTest() override { driver.reset(); }

  void Start() { FlowTest::Start(backend->Address()); }

  std::size_t Reports() {
    return backend->Requests("feature/report").size() + services::ReportComponent::QueuedCount();
  }
  game::GameForm* Level() {
    return dynamic_cast<game::GameForm*>(ui::UIExtension::GetUIForm(
        framework::Framework::Get<framework::UIComponent>(), ui::UIFormId::GameForm));
  }

  /// A first start in the language of the flag, through the consent, to the tutorial's first step.
  void FirstStart(const std::string& flag) {
    Start();
    ChooseLanguage(flag);
    Ok("back");
    Ok("wait GuideForm 40");
    // Nothing of the start makes the ad object yet, and its units load a second after it is made.
    services::AdMediationComponent::Instance();
    Ok("step 0.5");
  }

  /// The tutorial tapped through to its reward, which leads home.
  void PlayTutorial(const std::string& flag) {
    FirstStart(flag);
    for (const int tile : kTutorialTiles) {
      Ok(fmt::format("tap GameForm/board/varGame_layout/tile_{0}/info/icon", tile));
      Ok("step 0.6");
    }
    Ok("solve");
    Ok("wait GameSuccessForm 20");
    Ok("step 3");
    Ok("tap GameSuccessForm/varAd_btn");
    Ok("step 3");
  }
  /// A player who has seen the withdraw screen's guide, which would hold the home screen after the tutorial.
  void SkipWithdrawGuide() {
    backend->PresetNewPlayers(
        [](backend::Player& player) { player.guidesDone = {data::UserInfos::kWithdrawGuide}; });
  }
  /// The level that the player is at, from the home screen's play button.
  void OpenLevel() {
    Ok("wait MainForm");
    Ok("step 1");
    Ok("tap MainForm/varPlay_btn");
    Ok("wait GameForm");
    Ok("step 4");
  }
  /// The big reward that a board offers at the end of its reveal once enough levels were won today.
  void DeclineBigReward() {
    Ok("wait BigRewardForm");
    Ok("step 1");
    Ok("back");
    Ok("step 0.5");
    EXPECT_FALSE(IsOpen("BigRewardForm"));
  }

  tests::TempDir backendDir;
  std::unique_ptr<backend::LocalBackend> backend;
};

class TutorialFlowTest : public ResultFlowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string Suffix() const { return std::string(GetParam()) == "us" ? "" : "_pt"; }
};

TEST_P(TutorialFlowTest, TheTutorialLeadsFromAFirstStartToItsTripleReward) {
  FirstStart(GetParam());
  Shot("flow_guide_first_step" + Suffix());
  EXPECT_TRUE(game::GuideConfigInfo::Instance().isGuide);
  for (const int tile : kTutorialTiles) {
    Ok(fmt::format("tap GameForm/board/varGame_layout/tile_{0}/info/icon", tile));
    Ok("step 0.6");
  }
  EXPECT_FALSE(IsOpen("GuideForm"));
  EXPECT_EQ(Ok("solve")["state"].AsString(), "win");
  Ok("wait GameSuccessForm 20");
  Ok("step 0.8");
  Shot("flow_success_stars_landing" + Suffix());
  Ok("step 2");
  Shot("flow_success_tutorial" + Suffix());
  // Only the lit claim button takes the tap; continue lies under the veil.
  const auto covered = driver->Run("tap GameSuccessForm/varContinue_btn");
  ASSERT_TRUE(covered);
  EXPECT_THAT((*covered)["error"].AsString(), ::testing::HasSubstr("covered by GameSuccessForm/guideMask"));
  Ok("step 1");
  // Nor does the back key: the reward is the tutorial's last step.
  Ok("back");
  Ok("step 1");
  EXPECT_TRUE(IsOpen("GameSuccessForm"));
  EXPECT_TRUE(backend->Requests(kLevelReport).empty());

  const game::GameManager& manager = game::GameManager::Instance();
  const core::Decimal reward = manager.game_reward.num * core::Decimal(manager.game_over_ad_multiplier);
  Ok("tap GameSuccessForm/varAd_btn");
  Ok("step 3");
  ASSERT_EQ(backend->Requests(kGuideReport).size(), 1u);
  EXPECT_EQ(backend->Requests(kGuideReport)[0].Params()["guide_id"].AsInt(), 101);
  ASSERT_EQ(backend->Requests(kLevelReport).size(), 1u);
  const Json report = backend->Requests(kLevelReport)[0].Params();
  EXPECT_EQ(report["is_ad"].AsInt(), 1);
  EXPECT_EQ(report["user_level"].AsInt(), 1);
  EXPECT_EQ(report["eliminate_elements"].AsInt(), 12);
  const data::UserInfos& user = data::DataUserInfoManager::Instance().User();
  EXPECT_EQ(user.GoldRewards.num, reward);
  EXPECT_TRUE(user.IsGuideDone(101));
  // The tutorial level leads home, and the level screen closes.
  EXPECT_FALSE(IsOpen("GameSuccessForm"));
  EXPECT_FALSE(IsOpen("GameForm"));

  // The next start knows the tutorial is done.
  Start();
  Ok("step 15");
  EXPECT_FALSE(IsOpen("GuideForm"));
  EXPECT_EQ(backend->GetPlayer().guidesDone, std::vector<int>{101});
  EXPECT_EQ(data::DataUserInfoManager::Instance().User().GetGuideState(101), std::optional<int>(1));
}

TEST_P(TutorialFlowTest, ALevelWonPaysPlainToGoOnTripleForAnAdAndPlainToGoHome) {
  SkipWithdrawGuide();
  PlayTutorial(GetParam());
  const core::Decimal plain = game::GameManager::Instance().game_reward.num;
  const int multiplier = game::GameManager::Instance().game_over_ad_multiplier;

  // Continue: the plain reward, counted up on the bar, and the next level on the same screen.
  OpenLevel();
  ASSERT_EQ(Ok("board")["level"].AsInt(), 2);
  core::Decimal gold = Gold();
  Ok("solve");
  Ok("wait GameSuccessForm 20");
  Ok("step 3");
  Shot("flow_success" + Suffix());
  Ok("tap GameSuccessForm/varContinue_btn");
  Ok("step 0.3");
  Shot("flow_success_counting" + Suffix());
  Ok("step 3");
  EXPECT_FALSE(IsOpen("GameSuccessForm"));
  EXPECT_EQ(Gold(), gold + plain);
  EXPECT_EQ(backend->Requests(kLevelReport).back().Params()["is_ad"].AsInt(), 0);
  EXPECT_EQ(Ok("board")["level"].AsInt(), 3);
  // Two levels won today: the new board offers the big reward, and the back key declines it.
  DeclineBigReward();

  // The ad: three times the reward after the video, and on to the next level.
  gold = Gold();
  Ok("solve");
  Ok("wait GameSuccessForm 20");
  Ok("step 3");
  Ok("ad reward");
  Ok("tap GameSuccessForm/varAd_btn");
  Ok("step 9");
  EXPECT_FALSE(IsOpen("GameSuccessForm"));
  EXPECT_EQ(Gold(), gold + plain * core::Decimal(multiplier));
  EXPECT_EQ(backend->Requests(kLevelReport).back().Params()["is_ad"].AsInt(), 1);
  EXPECT_EQ(Ok("board")["level"].AsInt(), 4);
  DeclineBigReward();  // one more win, one more offer

  // Home: the plain reward goes home with the player.
  gold = Gold();
  Ok("solve");
  Ok("wait GameSuccessForm 20");
  Ok("step 3");
  Ok("tap GameSuccessForm/varHomeBtn");
  // The pacing counter is full by now: an interstitial shows first, then the coin popup credits the reward.
  Ok("step 8");
  EXPECT_FALSE(IsOpen("GameSuccessForm"));
  EXPECT_FALSE(IsOpen("GameForm"));
  EXPECT_EQ(Gold(), gold + plain);
  EXPECT_EQ(backend->GetPlayer().level, 5);
  EXPECT_EQ(backend->GetPlayer().gold, Gold());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TutorialFlowTest, ::testing::Values("us", "br"));

TEST_F(ResultFlowTest, ATimedLevelRunsOutIsRevivedByAnAdRunsOutAgainAndIsTriedAgain) {
  SkipWithdrawGuide();
  PlayTutorial("br");
  // A short countdown on the next level, so that it runs out soon.
  data::DataLevelInfoManager::Instance().m_levelConfigDict.at(2).time = 4;
  OpenLevel();
  ASSERT_EQ(Ok("board")["state"].AsString(), "gaming");

  Ok("solve 1");
  Ok("wait GameTimeOverForm 10");
  Ok("step 1");
  Shot("flow_time_over_pt");
  Ok("ad reward");
  const std::size_t reportsBefore = Reports();
  Ok("tap GameTimeOverForm/varRevive_btn");
  Ok("step 7");
  EXPECT_FALSE(IsOpen("GameTimeOverForm"));
  EXPECT_FALSE(IsOpen("GameFailForm"));
  ASSERT_NE(Level(), nullptr);
  EXPECT_TRUE(Level()->IsShowRevival());
  EXPECT_GT(Level()->DownTime(), 20);
  // The ad's revenue is reported, sent or waiting for the reporter.
  EXPECT_EQ(Reports(), reportsBefore + 1);

  // After the one revive, running out again loses the level.
  Ok("wait GameFailForm 40");
  EXPECT_FALSE(IsOpen("GameTimeOverForm"));
  Ok("step 1");
  Shot("flow_fail_pt");
  Ok("tap GameFailForm/varRetry_btn");
  Ok("step 3");
  EXPECT_FALSE(IsOpen("GameFailForm"));
  EXPECT_EQ(Ok("board")["state"].AsString(), "gaming");
  EXPECT_FALSE(Level()->IsShowRevival());

  // A revive whose ad fails loses the level at once.
  Ok("solve 1");
  Ok("wait GameTimeOverForm 10");
  Ok("ad fail");
  Ok("tap GameTimeOverForm/varRevive_btn");
  Ok("step 1");
  EXPECT_FALSE(IsOpen("GameTimeOverForm"));
  EXPECT_TRUE(IsOpen("GameFailForm"));
  Ok("tap GameFailForm/varHome_btn");
  Ok("step 1");
  EXPECT_FALSE(IsOpen("GameFailForm"));
  EXPECT_FALSE(IsOpen("GameForm"));
}

}  // namespace
}  // namespace app
