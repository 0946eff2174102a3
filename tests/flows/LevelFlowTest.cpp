// A level as the player meets it, through the driver's taps against the real local backend: the way in,
// the props from stock and by ad, a board solved by a player who never waits, and the level report that
// the backend refuses once or answers unreadably.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/Json.h"
#include "core/Log.h"
#include "data/DataUserInfoManager.h"
#include "data/RewardItem.h"
#include "framework/Framework.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/GameForm.h"
#include "game/GameManager.h"
#include "services/AdMediationComponent.h"
#include "tests/flows/support/FlowTest.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"
#include "ui/UIExtension.h"
#include "ui/UIFormId.h"

namespace game {
namespace {

using core::Json;

constexpr const char* kLevelReport = "level/clear_customs_report";
constexpr const char* kPropReport = "prop/report";

class LevelFlowTest : public tests::FlowTest {
 protected:
  LevelFlowTest() {
    backend = std::make_unique<backend::LocalBackend>(backend::Options{.dataDir = backendDir.Path()});
    Start();
  }
  // The game goes before the backend that it talks to.
  ~LevelFlowTest() override { driver.reset(); }

  /// A new run on the same device.
  void Start() { FlowTest::Start(backend->Address()); }

  data::UserInfos& User() { return data::DataUserInfoManager::Instance().User(); }
  GameManager& Manager() { return GameManager::Instance(); }
  std::vector<int> PropReports(int prop) {
    std::vector<int> changes;
    for (const auto& request : backend->Requests(kPropReport)) {
      const Json params = request.Params();
      if (params["prop_id"].AsInt() == prop) changes.push_back(params["prop_num"].AsInt());
    }
    return changes;
  }

  /// The first run, by taps, to the level screen, on a level of the backend's choosing.
  void EnterLevel(int level) {
    ChooseLanguage("us");
    backend->EditPlayer([level](backend::Player& player) {
      player.level = level;
      player.guidesDone = {backend::kFirstLevelGuide};
    });
    Ok("back");
    // The first run goes straight to the level screen; the level settings came after the edit.
    Ok("wait GameForm");
    EXPECT_EQ(Procedure(), "ProcedureMain");
    services::AdMediationComponent::Instance();  // its units load while the board appears
    // The tutorial's guide is another story: here it is over once the reveal has begun.
    Ok("step 1");
    User().SetGuideState(data::UserInfos::kFirstLevelGuide, data::UserInfos::kGuideDone);
    Ok("step 3");
    ASSERT_EQ(Ok("board")["state"].AsString(), "gaming");
  }

  tests::TempDir backendDir;
  std::unique_ptr<backend::LocalBackend> backend;
};

TEST_F(LevelFlowTest, AReturningPlayerPlaysATimedLevelFromTheHomeScreenAndWinsIt) {
  EnterLevel(3);
  backend->EditPlayer([](backend::Player& player) {
    player.level = 57;
    player.rated = true;
    player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
  });
  Start();
  Ok("wait MainForm");
  Ok("step 1");
  Ok("tap MainForm/varPlay_btn");
  Ok("wait GameLoadingForm");
  Ok("step 1.5");
  Shot("flow_level_entry");
  Ok("wait GameForm");
  for (int i = 0; i < 40 && Ok("board")["state"].AsString() != "gaming"; ++i) Ok("step 0.25");
  const Json state = Ok("state");
  EXPECT_EQ(state["forms"][0].AsString(), "GameForm");  // the clouds have gone
  const Json board = Ok("board");
  EXPECT_EQ(board["level"].AsInt(), 57);
  EXPECT_EQ(board["rows"].AsInt(), 10);
  EXPECT_EQ(board["tiles"].Items().size(),
            static_cast<std::size_t>(board["rows"].AsInt() * board["columns"].AsInt()));
  Shot("flow_level_start");
  ASSERT_GT(Manager().currentlevelData.time, 0);
  const Json solved = Ok("solve");
  EXPECT_EQ(solved["state"].AsString(), "win");
  EXPECT_GT(solved["pairs"].AsInt(), 0);
  EXPECT_TRUE(Ok("board")["tiles"].Items().empty());
  auto* form = dynamic_cast<GameForm*>(::ui::UIExtension::GetUIForm(
      framework::Framework::Get<framework::UIComponent>(), ::ui::UIFormId::GameForm));
  ASSERT_NE(form, nullptr);
  EXPECT_LT(form->DownTime(), Manager().currentlevelData.time);  // the clock ran
  EXPECT_EQ(GameForm::StarsFor(form->CurrentStarNum(), Manager().star_need), 3);
  EXPECT_EQ(Ok("state")["level"].AsInt(), 57);
}

TEST_F(LevelFlowTest, PropsComeFromStockAndThenByAnAdThatPaysForTwo) {
  EnterLevel(30);
  const int hints = User().GetPropCount(data::RewardItem::kHintPropId);
  const int shuffles = User().GetPropCount(data::RewardItem::kShufflePropId);
  ASSERT_GT(hints, 0);
  ASSERT_GT(shuffles, 0);
  // Spend the stock: each use is reported as -1.
  for (int i = 0; i < hints; ++i) {
    Ok("tap GameForm/props/varTips_btn");
    Ok("solve 1");  // the next tap takes the hint away again
  }
  Ok("step 1");
  for (int i = 0; i < shuffles; ++i) {
    Ok("tap GameForm/props/varSetup_btn");
    Ok("step 1");
  }
  EXPECT_EQ(User().GetPropCount(data::RewardItem::kHintPropId), 0);
  EXPECT_EQ(User().GetPropCount(data::RewardItem::kShufflePropId), 0);
  Ok("step 1");
  EXPECT_EQ(PropReports(data::RewardItem::kHintPropId), std::vector<int>(hints, -1));
  Shot("flow_props_by_ad");

  // With none left, a watched ad pays for two: one is used at once.
  Ok("ad reward");
  Ok("tap GameForm/props/varTips_btn");
  Ok("step 8");
  EXPECT_EQ(User().GetPropCount(data::RewardItem::kHintPropId), 1);
  Ok("tap GameForm/props/varSetup_btn");
  Ok("step 8");
  EXPECT_EQ(User().GetPropCount(data::RewardItem::kShufflePropId), 1);
  std::vector<int> expected(hints, -1);
  expected.insert(expected.end(), {2, -1});
  EXPECT_EQ(PropReports(data::RewardItem::kHintPropId), expected);
  EXPECT_EQ(backend->GetPlayer().props.at(data::RewardItem::kHintPropId), 1);
  EXPECT_EQ(backend->GetPlayer().props.at(data::RewardItem::kShufflePropId), 1);

  // An ad that fails pays for nothing.
  Ok("ad fail");
  Ok("tap GameForm/props/varTips_btn");  // from the stock of one
  Ok("solve 1");
  Ok("tap GameForm/props/varTips_btn");
  Ok("step 8");
  EXPECT_EQ(User().GetPropCount(data::RewardItem::kHintPropId), 0);
}

TEST_F(LevelFlowTest, ARefusedLevelReportIsSentOnceMoreBehindTheWaitAndCountsOnce) {
  EnterLevel(5);
  Ok("solve");
  backend->Refuse(kLevelReport, 3001, "Try again", 1);
  const int starsBefore = Manager().starNum;
  bool continued = false;
  // What the success form does with its continue button.
  Manager().GameSuccessUpLoad(
      3, Manager().currentlevelData.CellCount(), 0, [&] { continued = true; }, true);
  EXPECT_EQ(Manager().currentLevel, 6);
  for (int i = 0; i < 40 && !continued; ++i) Ok("step 0.1");
  EXPECT_TRUE(continued);
  const auto reports = backend->Requests(kLevelReport);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].Params()["user_level"].AsInt(), 5);
  EXPECT_EQ(reports[1].Params()["user_level"].AsInt(), 5);
  EXPECT_EQ(Manager().currentLevel, 6);
  EXPECT_EQ(Manager().starNum, starsBefore + 3);
  EXPECT_EQ(backend->GetPlayer().level, 6);
  EXPECT_FALSE(::ui::UIExtension::HasUIForm(framework::Framework::Get<framework::UIComponent>(), 133));
}

// The backend counted the level, but its reply came back unreadable, and the report sent again is refused:
// the restart that the retry panel offers is not covered by the wait.
TEST_F(LevelFlowTest, ALevelReportRefusedAfterAnUnreadableReplyLeavesTheRestartWithinReach) {
  EnterLevel(5);
  Ok("solve");
  backend->Rewrite(
      kLevelReport, [](Json& reply) { reply.Remove("code"); }, 1);
  backend->Refuse(kLevelReport, 3001, "Try again", 1);
  bool continued = false;
  Manager().GameSuccessUpLoad(
      3, Manager().currentlevelData.CellCount(), 0, [&] { continued = true; }, true);
  Ok("step 2");
  EXPECT_FALSE(continued);
  EXPECT_EQ(backend->Requests(kLevelReport).size(), 2u);
  EXPECT_EQ(backend->GetPlayer().level, 6);  // counted once, by the first report
  const Json buttons = Ok("buttons");
  bool restart = false;
  for (const Json& button : buttons["buttons"].Items()) {
    if (button["path"].AsString().ends_with("retry/btn_refresh")) restart = button["reachable"].AsBool();
  }
  EXPECT_TRUE(restart) << Ok("state") << buttons;
}

// A level entered from Play while the tutorial's guide is still pending (its report was lost, say): the
// clouds of the entry must still give way to the board, and the guide takes the player on from there.
TEST_F(LevelFlowTest, ALevelEnteredFromPlayWhileTheTutorialIsPendingLosesItsClouds) {
  EnterLevel(3);
  backend->EditPlayer([](backend::Player& player) {
    player.level = 5;
    player.rated = true;
    player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
  });
  Start();
  Ok("wait MainForm");
  Ok("step 1");
  User().SetGuideState(data::UserInfos::kFirstLevelGuide, 0);

  Ok("tap MainForm/varPlay_btn");
  Ok("wait GameLoadingForm");
  auto& forms = framework::Framework::Get<framework::UIComponent>();
  for (int i = 0; i < 60 && ::ui::UIExtension::HasUIForm(forms, ::ui::UIFormId::GameLoadingForm); ++i)
    Ok("step 0.25");
  EXPECT_FALSE(::ui::UIExtension::HasUIForm(forms, ::ui::UIFormId::GameLoadingForm))
      << "the clouds still cover the level";
  Ok("wait GuideForm 10");
}

}  // namespace
}  // namespace game
