// The level screen as a player meets it: boards of each size, taps, removals, slides and the stars.
#include "tests/game/support/LevelScreenTest.h"

#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "app/events/NotifyLuckWithdrawFormStateEventArgs.h"
#include "data/DataActivityInfoManager.h"
#include "data/LevelBigPackInfo.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/task/Lifetime.h"
#include "engine/ui/Text.h"
#include "game/GameLoadingForm.h"
#include "game/rules/Slides.h"
#include "services/InterstitialAdsManager.h"

namespace game {
namespace {

// Plays four board sizes in each language and takes a picture of every one. The size is written
// columns first, so {8, 10} is ten rows of eight, or 80 tiles, whereas a Cell is written row
// first.
TEST_F(LevelScreenTest, EachBoardSizeFitsTheScreenInBothLanguages) {
  const levelData levels[] = {
      {1, {4, 3}, 5, 1}, {12, {5, 6}, 8, 2}, {40, {7, 8}, 12, 5, 0, 200}, {90, {8, 10}, 16, 7, 2, 240}};
  for (const framework::Language language :
       {framework::Language::English, framework::Language::PortugueseBrazil}) {
    Speak(language);
    for (const levelData& level : levels) {
      Play(level);
      EXPECT_EQ(Manager().boxItemList.size(), static_cast<std::size_t>(level.CellCount()));
      EXPECT_EQ(Manager().gameState, EGameState::gaming);
      // The name carries the row count and, for Portuguese, a suffix, so the eight pictures do not
      // overwrite each other.
      Shot(std::string("level_") + std::to_string(level.Rows()) + "_rows" +
           (language == framework::Language::English ? "" : "_pt"));
    }
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The fifth field is the slide mode: 0 leaves the tiles where they are after a removal, so the
// cells of a laid board keep their meaning through a test. The last field sets no time limit.
const levelData kStill{2, {4, 6}, 5, 1, 0, 0};

TEST_F(LevelScreenTest, ATileTappedJustAfterARemovalIsChosenAndNeverRemovedAlone) {
  Play(kStill);
  // Each string is a row and each letter a kind, with a as 1 and a dot as an empty cell. The third
  // a, at the end of the first row, is the one that could wrongly join a tile already gone.
  Lay({"aaba", "cdcd", "efef", "ghgh", "ijij", "klkl"});
  TapTile(*TileAt({0, 0}));
  TapTile(*TileAt({0, 1}));
  BoxItem& next = *TileAt({0, 3});
  TapTile(next);  // joined to the removed tile over the ring, were that still chosen
  EXPECT_TRUE(next.IsOnBoard());
  EXPECT_EQ(Manager().curretnBoxItem.Get(), &next);
  EXPECT_EQ(Manager().boxItemList.size(), 22u);

  Step(0.3);  // the removal's follow-up keeps the newer choice
  EXPECT_EQ(Manager().curretnBoxItem.Get(), &next);
}

TEST_F(LevelScreenTest, TapsOnTheChosenTileAndOnAnotherKindMoveTheChoice) {
  Play(kStill);
  Lay({"abcd", "efgh", "ibjk", "lmno", "pefg", "hijk"});
  BoxItem& first = *TileAt({0, 0});
  BoxItem& other = *TileAt({0, 1});
  TapTile(first);
  TapTile(first);
  // A second tap on the chosen tile lets it go.
  EXPECT_EQ(Manager().curretnBoxItem.Get(), nullptr);
  TapTile(first);
  TapTile(other);
  EXPECT_EQ(Manager().curretnBoxItem.Get(), &other);
  // This b has f, m, i and j on its four sides, so no path reaches it from the b in the top row.
  TapTile(*TileAt({2, 1}));  // the same kind, walled in
  // A tile of the same kind that cannot be joined clears the choice, whereas a tile of another
  // kind takes it over.
  EXPECT_EQ(Manager().curretnBoxItem.Get(), nullptr);
  EXPECT_EQ(Manager().boxItemList.size(), 24u);
}

TEST_F(LevelScreenTest, ARemovalDrawsItsPathThroughTheRingInThreeSegmentsForAMoment) {
  Play(kStill);
  // The two b's block the straight way between the a's, so the path has to leave the board: up,
  // along and down, one segment for each leg.
  Lay({"abba", "cddc", "efgh", "ijkl", "mnop", "efgh"});
  BoxItem& first = *TileAt({0, 0});
  BoxItem& second = *TileAt({0, 3});
  engine::SceneObject& root = Form()->Object();
  std::vector<const engine::Transform*> segments;
  for (const char* id : {"varLine_1", "varLine_2", "varLine_3"}) {
    segments.push_back(&root.FindById(id)->GetTransform());
  }
  const engine::Transform& space = segments[0]->Object().Parent()->GetTransform();
  // Measured before the taps, because the removal takes this tile off the board. The segments'
  // parent gives one space for the start and the cell steps.
  const engine::Vec2 start = space.ToLocal(first.Icon().GetTransform().WorldPosition());
  const float unit = static_cast<float>(Manager().boxSize);

  TapTile(second);
  TapTile(first);
  StepFrames();
  ASSERT_EQ(Manager().boxItemList.size(), 22u);
  Shot("removal_line");
  for (const engine::Transform* segment : segments) EXPECT_TRUE(segment->Object().IsActiveSelf());
  // Up out of the board, along the ring above it and down again: every cell of the way is covered.
  const Cell way[] = {{0, 0}, {-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}, {0, 3}};
  for (const Cell cell : way) {
    // A cell's x is its row and y its column, and rows grow downwards: {-1, 0} lies one unit above
    // the start and {0, 3} three units to its right.
    const engine::Vec2 at = space.ToWorld(start + engine::Vec2(cell.y * unit, -cell.x * unit));
    EXPECT_TRUE(
        std::any_of(segments.begin(), segments.end(),
                    [&](const engine::Transform* segment) { return segment->ContainsWorldPoint(at); }))
        << "cell " << cell.x << "," << cell.y;
  }
  // The cell {1, 1}, inside the bend. Without this check, one oversized segment covering the whole
  // board would pass the loop above.
  const engine::Vec2 below = space.ToWorld(start + engine::Vec2(unit, -unit));
  for (const engine::Transform* segment : segments) EXPECT_FALSE(segment->ContainsWorldPoint(below));

  Step(0.3);
  for (const engine::Transform* segment : segments) EXPECT_FALSE(segment->Object().IsActiveSelf());
}

TEST_F(LevelScreenTest, QuickRemovalsSlideEveryTileOntoItsCell) {
  Play({2, {4, 6}, 5, 1, 1, 0});  // tiles slide up
  // The first column reads a, a, b, b, g, h. Once the a's are gone the b's move up to rows 0 and
  // 1, so the same two cells are tapped again, and g and h end up on top.
  Lay({"acdc", "adcd", "befe", "bfef", "ghgh", "hghg"});
  // Each pair is tapped where its icons stand, before the slide of the one before has ended.
  TapTile(*TileAt({0, 0}));
  TapTile(*TileAt({1, 0}));
  TapTile(*TileAt({0, 0}));
  TapTile(*TileAt({1, 0}));
  // The board itself changes with the tap; only the images take time to follow. That is why the
  // new kinds can be read from their cells before any waiting.
  EXPECT_EQ(Manager().boxItemList.size(), 20u);
  EXPECT_EQ(TileAt({0, 0})->IconType(), 'g' - 'a' + 1);
  EXPECT_EQ(TileAt({1, 0})->IconType(), 'h' - 'a' + 1);
  EXPECT_EQ(TileAt({2, 0}), nullptr);

  Step(2);
  EXPECT_TRUE(ImagesOnTheirCells());
  // An empty plan means that no tile has a gap left above it to move into.
  EXPECT_TRUE(PlanSlides(Manager().CurrentBoard(), Direction::Up).empty());
}

TEST_F(LevelScreenTest, ATapperThatNeverWaitsClearsBoardsOfEverySlideMode) {
  // Mode 0 has no slide; the other four are the directions.
  for (int move = 0; move <= 4; ++move) {
    SCOPED_TRACE(move);
    Play({90, {8, 10}, 16, 0, move, 0});
    int removals = 0;
    // The limit is two minutes at 60 frames a second, so a board that gets stuck fails the check
    // for an empty board and does not hang the run.
    for (int frame = 0; frame < 60 * 120 && !Manager().boxItemList.empty(); ++frame) {
      const auto pair = AnyPair();
      // No pair, or a board that is being shuffled: let a frame pass and look again.
      if (!pair || Manager().gameState != EGameState::gaming) {
        StepFrames();
        continue;
      }
      const std::size_t before = Manager().boxItemList.size();
      TapTile(*pair->first);
      TapTile(*pair->second);
      // Counted by the tiles that are gone, as a tap may be refused.
      if (Manager().boxItemList.size() < before) ++removals;
      // Half of the board's 40 pairs. The images are compared only after a rest, since a tapper
      // this quick leaves slides under way.
      if (removals == 20) {
        Step(4);  // the longest slide takes 0.4 s a cell
        EXPECT_TRUE(ImagesOnTheirCells());
      }
    }
    EXPECT_TRUE(Manager().boxItemList.empty());
    EXPECT_EQ(Manager().gameState, EGameState::win);
    // Removals without a wait earn enough for the third threshold, hence three stars.
    EXPECT_GE(Form()->CurrentStarNum(), Manager().star_need.at(2));
    EXPECT_EQ(GameForm::StarsFor(Form()->CurrentStarNum(), Manager().star_need), 3);
    Step(3);
    EXPECT_EQ(Manager().gameState, EGameState::win);  // no late re-check or shuffle wakes it
  }
}

TEST_F(LevelScreenTest, ALastPairRemovedWinsAndNothingPendingUndoesIt) {
  Play(kStill);
  // Each column holds one pair with nothing between, so both go by a straight line. The four taps
  // empty the board and the win is set without a frame's wait.
  Lay({"ab..", "....", "....", "....", "....", "ab.."});
  TapTile(*TileAt({0, 0}));
  TapTile(*TileAt({5, 0}));
  TapTile(*TileAt({0, 1}));
  TapTile(*TileAt({5, 1}));
  EXPECT_EQ(Manager().gameState, EGameState::win);
  EXPECT_FALSE(Manager().ItemMovingOrDispel());
  // A shuffle asked for after the win, to start in 0.6 s. A shuffle normally takes the state
  // through stop and back to gaming; the two seconds below outlast it and the win has to stand.
  Manager().Upset(0.6f);
  Step(2);
  EXPECT_EQ(Manager().gameState, EGameState::win);
}

TEST_F(LevelScreenTest, ClearingTheWholeBoardAtOnceWinsWithTheStarsAndPacesTheInterstitialsFromTheirLevel) {
  for (const bool paced : {false, true}) {
    SCOPED_TRACE(paced ? "at the interstitials' level" : "before it");
    Play(kStill);
    Manager().starNum = 2;
    // The level played is 2: a start level of 2 includes it, 1000 does not.
    Manager().interstitialAdsStartLevel = paced ? kStill.level : 1000;
    services::InterstitialAdsManager& pacing = services::InterstitialAdsManager::Instance();
    pacing.ParseNodeConfig("5:10");
    // The manager is shared by the whole run, so the check is made against the progress found here
    // and not against zero.
    const int progress = pacing.CurrentProgress();
    // With true the one call takes every tile off the board, not just a pair.
    Manager().DoDispel(*TileAt({0, 0}), true);
    StepFrames(3);
    EXPECT_TRUE(Manager().boxItemList.empty());
    EXPECT_EQ(Manager().gameState, EGameState::win);
    // Progress stops at 100: from 95, a win that adds 10 gives 100.
    EXPECT_EQ(pacing.CurrentProgress(), paced ? std::min(progress + 10, 100) : progress);
    ASSERT_TRUE(Opened(::ui::UIFormId::GameSuccessForm));
    // The form is opened with the star count as its data, here the 2 set above.
    EXPECT_EQ(*Opened(::ui::UIFormId::GameSuccessForm)->opened.As<int>(), 2);
    ::ui::UIExtension::CloseUIForm(*ui, *Opened(::ui::UIFormId::GameSuccessForm));
    // Lets the closing finish, so that the second round cannot find the first round's form.
    StepFrames(2);
  }
}

TEST_F(LevelScreenTest, ARebuildDropsTheStepsOfTheBoardBefore) {
  Play({2, {4, 6}, 5, 1, 2, 0});  // tiles slide down
  Lay({"acdc", "adcd", "befe", "bfef", "ghgh", "hghg"});
  TapTile(*TileAt({4, 0}));
  TapTile(*TileAt({5, 0}));
  Form()->SetMap(true);  // before the slides and the re-check of the removal
  Step(3);
  // The rebuild deals a full board of 4 by 6, whatever was laid before.
  EXPECT_EQ(Manager().boxItemList.size(), 24u);
  EXPECT_TRUE(ImagesOnTheirCells());
  EXPECT_EQ(Manager().gameState, EGameState::gaming);
  EXPECT_NO_THROW(Manager().CurrentBoard());
}

TEST_F(LevelScreenTest, EachBoardShowsThePicturesOfItsOwnSetAlsoAfterAnotherSet) {
  // The second and third boards follow on the same form, whose pictures of the first set are read already.
  for (const int set : {3, 6, 3}) {
    Play({2, {4, 6}, 5, set, 0, 0});
    ASSERT_EQ(Manager().boxItemList.size(), 24u);
    for (const engine::Handle<BoxItem>& tile : Manager().boxItemList) {
      const engine::SpriteRef& icon = tile->Icon().Get<engine::Image>().GetSprite();
      ASSERT_TRUE(icon);
      // The name joins set and kind: kind 7 of set 3 is set3_7.
      EXPECT_EQ(icon->Name(), "set" + std::to_string(set) + "_" + std::to_string(tile->IconType()));
    }
  }
}

TEST_F(LevelScreenTest, ADeadBoardIsShuffledAndPlayableAgain) {
  Play(kStill);
  // Removing the two m's leaves nothing that joins.
  Lay({"abcd", "efgh", "mmkl", "dcba", "hgfe", "lkji"});
  TapTile(*TileAt({2, 0}));
  TapTile(*TileAt({2, 1}));
  Step(0.2);
  // The removal's re-check has found the board dead: taps are held off while the tiles change
  // places.
  EXPECT_EQ(Manager().gameState, EGameState::stop);
  Step(1);
  EXPECT_EQ(Manager().gameState, EGameState::gaming);
  EXPECT_TRUE(ImagesOnTheirCells());
  // A shuffle is good only if it leaves at least one pair that joins.
  EXPECT_TRUE(FindAnyPair(Manager().CurrentBoard()));
}

TEST_F(LevelScreenTest, TheRevealStartsAtTheTopLeftCellAndShowsEveryTileAfterAShuffle) {
  // Opened by hand and not with Play(), which returns with the board already in play and so past
  // the reveal.
  data::DataLevelInfoManager::Instance().m_levelConfigDict[90] = {90, {8, 10}, 16, 0, 0, 0};
  Manager().currentLevel = 90;
  ::ui::UIExtension::OpenUIForm(*ui, ::ui::UIFormId::GameForm);
  StepFrames(3);
  Form()->SetMap(true);
  Manager().Upset(0);  // as a dead new board is, before its reveal
  // A third of a second in, the first tile is past half its size while the last cell has not
  // begun. TileAt() looks tiles up by cell, so it finds whichever tile the shuffle put there.
  Step(0.25 + 0.08);
  BoxItem& topLeft = *TileAt({0, 0});
  EXPECT_GT(topLeft.Infotra().GetTransform().LocalScale().x, 0.5f);
  EXPECT_EQ(TileAt({9, 7})->Infotra().GetTransform().LocalScale().x, 0.f);
  // At 0.03 s a tile, the last of 80 starts after about 2.4 s.
  Step(3);
  for (const engine::Handle<BoxItem>& tile : Manager().boxItemList) {
    EXPECT_TRUE(tile->setShowAnimator);
    EXPECT_FLOAT_EQ(tile->Infotra().GetTransform().LocalScale().x, 1);
  }
  EXPECT_EQ(Manager().gameState, EGameState::gaming);
}

TEST_F(LevelScreenTest, AHintThatShowsNothingIsNotSpent) {
  Play(kStill);
  Lay({"abcd", "efgh", "ijkl", "dcba", "hgfe", "lkji"});
  // Makes sure that the hint has nothing to show; otherwise the count below would prove nothing.
  ASSERT_FALSE(FindAnyPair(Manager().CurrentBoard()));
  data::UserInfos& user = data::DataUserInfoManager::Instance().User();
  Form()->OnClickTips();
  // The player starts with one hint and still has it.
  EXPECT_EQ(user.GetPropCount(data::RewardItem::kHintPropId), 1);
  EXPECT_FALSE(Form()->IsTipShown());

  // Only the last letter changes: two j's now lie side by side, which gives the hint its pair, and
  // this time the one hint is used up.
  Lay({"abcd", "efgh", "ijkl", "dcba", "hgfe", "lkjj"});
  Form()->OnClickTips();
  EXPECT_EQ(user.GetPropCount(data::RewardItem::kHintPropId), 0);
  EXPECT_TRUE(Form()->IsTipShown());
  Shot("level_hint");
}

TEST_F(LevelScreenTest, CombosRiseWithinTheirWindow) {
  Play(kStill);
  Lay({"aabb", "ccdd", "efef", "ghgh", "ijij", "klkl"});
  TapTile(*TileAt({0, 0}));
  TapTile(*TileAt({0, 1}));
  EXPECT_EQ(Form()->Combo(), 1);
  TapTile(*TileAt({0, 2}));
  TapTile(*TileAt({0, 3}));
  TapTile(*TileAt({1, 0}));
  TapTile(*TileAt({1, 1}));
  // Each removal inside the window adds one, so the b's and c's raise the combo from 1 to 3.
  EXPECT_EQ(Form()->Combo(), 3);
  Step(0.3);
  Shot("level_combo");
  // Nothing was removed for 3.8 s in all, which is longer than the window, so the count falls back
  // to zero.
  Step(3.5);
  EXPECT_EQ(Form()->Combo(), 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(LevelScreenTest, WaitingForTheBoardLiftsTheTitleAwayOnlyOnceTheBoardIsReady) {
  data::DataLevelInfoManager::Instance().m_levelConfigDict[12] = {12, {7, 8}, 12, 3, 0, 200};
  Manager().currentLevel = 12;
  ::ui::UIExtension::OpenUIForm(*ui, ::ui::UIFormId::GameLoadingForm);
  StepFrames(2);
  auto* loading =
      dynamic_cast<GameLoadingForm*>(::ui::UIExtension::GetUIForm(*ui, ::ui::UIFormId::GameLoadingForm));
  ASSERT_NE(loading, nullptr);
  engine::SkeletonAnimation& clouds = *loading->Object().AllInChildren<engine::SkeletonAnimation>().at(0);
  engine::Lifetime waiting;
  waiting.Run(loading->WaitGameLoading());
  // At most 240 frames, four seconds at 60 a second. The title must not be leaving in any frame
  // before the board is ready.
  for (int frame = 0; frame < 240 && !loading->IsBoardReady(); ++frame) {
    ASSERT_NE(clouds.Current(0)->Name(), "title_out");
    StepFrames();
  }
  ASSERT_TRUE(loading->IsBoardReady());
  Step(0.15);
  // The track is asserted before its name is read, as it may be empty.
  ASSERT_TRUE(clouds.Current(0));
  EXPECT_EQ(clouds.Current(0)->Name(), "title_out");
}

TEST_F(LevelScreenTest, TheCloudsCoverTheBuildAndPartOnceTheBoardIsReady) {
  data::DataLevelInfoManager::Instance().m_levelConfigDict[12] = {12, {7, 8}, 12, 3, 0, 200};
  Manager().currentLevel = 12;
  ::ui::UIExtension::OpenUIForm(*ui, ::ui::UIFormId::GameLoadingForm);
  Step(0.9);
  // After 0.9 s the clouds are still closing and the level has not been opened.
  EXPECT_EQ(Form(), nullptr);
  Step(0.7);
  Shot("level_entry");
  ASSERT_NE(Form(), nullptr);
  EXPECT_TRUE(::ui::UIExtension::HasUIForm(*ui, ::ui::UIFormId::GameLoadingForm));
  // At 1.6 s both forms are there: the level is being built under the clouds and takes no play
  // yet.
  EXPECT_EQ(Manager().gameState, EGameState::loading);
  Step(2);
  EXPECT_FALSE(::ui::UIExtension::HasUIForm(*ui, ::ui::UIFormId::GameLoadingForm));
  // The board has 56 tiles, so its reveal needs about 1.7 s.
  Step(2);  // the reveal, 0.03 s a tile
  EXPECT_EQ(Manager().gameState, EGameState::gaming);
  for (const engine::Handle<BoxItem>& tile : Manager().boxItemList) EXPECT_TRUE(tile->setShowAnimator);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Adds the clock as the player reads it, so the tests check the text on screen and not just the
// number behind it.
class CountdownTest : public LevelScreenTest {
 protected:
  std::string Clock() { return Form()->Object().Get<engine::Text>("top/timePanel/varTime_text").GetText(); }
  /// Whether the form was asked for: open, or still loading, in the frame after the ask.
  bool Asked(const char* assetName) {
    return ui->HasForm(std::string("Assets/Game/UI/UIForms/") + assetName + ".layout") ||
           ui->IsLoadingForm(std::string("Assets/Game/UI/UIForms/") + assetName + ".layout");
  }
};

TEST_F(CountdownTest, TheClockStartsAtTheFirstTapAndTicksOnceASecond) {
  Play({40, {7, 8}, 12, 5, 0, 60});
  EXPECT_EQ(Clock(), "01:00");
  Step(5);
  EXPECT_EQ(Clock(), "01:00");
  TapTile(*Manager().boxItemList.front());
  EXPECT_EQ(Clock(), "01:00");
  Step(1);
  EXPECT_EQ(Clock(), "00:59");
  // The number and the text have to agree.
  EXPECT_EQ(Form()->DownTime(), 59);
}

TEST_F(CountdownTest, TheLuckyOfferHoldsTheClockWhileItIsOnScreenButWakesNoStoppedClock) {
  Play({40, {7, 8}, 12, 5, 0, 60});
  TapTile(*Manager().boxItemList.front());
  Step(1);
  ASSERT_EQ(Clock(), "00:59");
  // Sends the event that the offer's form would send, true when it appears and false when it goes,
  // so no such form is needed.
  const auto offer = [this](bool shown) {
    framework::Events().Fire(this, app::NotifyLuckWithdrawFormStateEventArgs::Create(shown));
  };
  offer(true);
  Step(3);
  EXPECT_EQ(Clock(), "00:59");
  offer(false);
  Step(2);
  // The three seconds under the offer are not made up: two seconds afterwards take 59 to 57.
  EXPECT_EQ(Clock(), "00:57");

  // A paused level's clock stays stopped when the offer goes.
  TapOn(*Form()->Object().FindById("varSet"));
  StepFrames(2);
  offer(true);
  // Pause and offer hold the clock separately. The offer's end may lift its own hold only,
  // otherwise the time would run behind the pause menu.
  offer(false);
  Step(2);
  EXPECT_EQ(Clock(), "00:57");
}

TEST_F(CountdownTest, TheBackKeyPausesTheLevelOnlyDuringPlay) {
  Play({40, {7, 8}, 12, 5, 0, 60});
  TapTile(*Manager().boxItemList.front());
  ReleaseBack();
  StepFrames();
  EXPECT_EQ(Opened(::ui::UIFormId::GameSettingForm), nullptr) << "the pause follows the key a moment later";
  Step(0.1);
  ResultStandIn* pause = Opened(::ui::UIFormId::GameSettingForm);
  ASSERT_NE(pause, nullptr);
  // The pause form is given the callback that resumes the clock; without it Continue would have
  // nothing to call.
  ASSERT_NE(pause->opened.As<std::function<void()>>(), nullptr);
  Step(2);
  EXPECT_EQ(Clock(), "01:00") << "the clock stopped with the pause";

  // Outside play the key does nothing.
  ::ui::UIExtension::CloseUIForm(*ui, *pause);
  StepFrames(2);
  Manager().gameState = EGameState::stop;
  ReleaseBack();
  Step(0.2);
  EXPECT_EQ(Opened(::ui::UIFormId::GameSettingForm), nullptr);
}

TEST_F(CountdownTest, TimeOverOffersTheReviveOnceAndThenFails) {
  Play({40, {7, 8}, 12, 5, 0, 3});
  TapTile(*Manager().boxItemList.front());
  Step(2.9);
  EXPECT_FALSE(Opened(::ui::UIFormId::GameTimeOverForm));
  // Eight frames are about 0.13 s, which carries the 2.9 s just past three.
  StepFrames(8);
  EXPECT_EQ(Clock(), "00:00");
  EXPECT_TRUE(Opened(::ui::UIFormId::GameTimeOverForm));
  EXPECT_EQ(Manager().gameState, EGameState::gaming);  // running out changes no state

  ::ui::UIExtension::CloseUIForm(*ui, *Opened(::ui::UIFormId::GameTimeOverForm));
  // The clock gets 30 s and runs on at once, with no new tap, as the fail form 30 s later shows.
  Form()->Revival();
  EXPECT_TRUE(Form()->IsShowRevival());
  EXPECT_EQ(Clock(), "00:30");
  Step(29.9);
  EXPECT_FALSE(Opened(::ui::UIFormId::GameFailForm));
  StepFrames(8);
  // The revive has been used, so running out a second time goes straight to the fail form.
  EXPECT_TRUE(Opened(::ui::UIFormId::GameFailForm));
}

TEST_F(CountdownTest, ClearingTheBoardTurnsLeftOverTimeIntoStars) {
  Play({40, {4, 6}, 5, 5, 0, 45});
  Lay({"aabb", "ccdd", "eeff", "gghh", "iijj", "kkll"});
  const float before = Form()->CurrentStarNum();
  for (int row = 0; row < 6; ++row) {
    // Every pair lies side by side in its row, so the twelve removals need no search and leave
    // most of the 45 s.
    for (int column = 0; column < 4; column += 2) {
      TapTile(*TileAt({row, column}));
      TapTile(*TileAt({row, column + 1}));
    }
  }
  EXPECT_EQ(Manager().gameState, EGameState::win);
  // Kept now, before the bonus is counted: with 44 s left, 44 / 10 gives 4 stars, and the odd
  // seconds give none.
  const int left = Form()->DownTime();
  const float collected = Form()->CurrentStarNum() - before;
  // A star for each tile removed, before any bonus.
  EXPECT_EQ(collected, 24);
  Step(1.8);
  // Ten seconds a star.
  EXPECT_EQ(Form()->CurrentStarNum() - before, 24 + left / 10);
  Step(0.3);
  Shot("level_time_bonus");
  // The settlement comes 2.2 s and 0.1 s a bonus star after the last removal.
  Step(2.2 + 0.1 * (left / 10) - 2.1 - 0.1);  // NOLINT(bugprone-integer-division): whole bonus stars
  EXPECT_FALSE(Opened(::ui::UIFormId::GameSuccessForm));
  StepFrames(10);
  ASSERT_TRUE(Opened(::ui::UIFormId::GameSuccessForm));
  ASSERT_TRUE(Opened(::ui::UIFormId::GameSuccessForm)->opened.As<int>());
  EXPECT_EQ(*Opened(::ui::UIFormId::GameSuccessForm)->opened.As<int>(), 3);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(CountdownTest, APauseResumesTheClockWithTheRestOfItsSecond) {
  Play({40, {7, 8}, 12, 5, 0, 60});
  TapTile(*Manager().boxItemList.front());
  Step(1.3);  // a tick, then 0.3 s
  EXPECT_EQ(Clock(), "00:59");
  TapOn(Form()->Object().At("top/varSet"));
  StepFrames(2);
  ResultStandIn* pause = Opened(::ui::UIFormId::GameSettingForm);
  ASSERT_NE(pause, nullptr);
  const auto* resume = pause->opened.As<std::function<void()>>();
  ASSERT_NE(resume, nullptr);
  EXPECT_TRUE(Form()->Object().FindById("varSetstop")->IsActiveSelf());
  Step(10);
  EXPECT_EQ(Clock(), "00:59");  // paused

  // Copied before the form closes, as the pointer leads into data that the form holds.
  const std::function<void()> go = *resume;
  ::ui::UIExtension::CloseUIForm(*ui, *pause);
  go();
  EXPECT_FALSE(Form()->Object().FindById("varSetstop")->IsActiveSelf());
  // The 0.3 s from before the pause and these 0.6 s make 0.9 s, so no tick yet.
  Step(0.6);
  EXPECT_EQ(Clock(), "00:59");
  // Now 1.05 s. Had the pause thrown the 0.3 s away, only 0.75 s would have counted and the clock
  // would still read 00:59.
  Step(0.15);
  EXPECT_EQ(Clock(), "00:58");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(LevelScreenTest, AQuietSpellShowsAHintExceptOnTheFirstLevel) {
  Play(kStill);
  TapTile(*Manager().boxItemList.front());
  // The hint comes after five quiet seconds; the checks stand at 4.9 and 5.1 s.
  Step(4.9);
  EXPECT_FALSE(Form()->IsTipShown());
  Step(0.2);
  EXPECT_TRUE(Form()->IsTipShown());
  Step(1);
  // A removal's line is gone after 0.3 s, so the line still showing a second later is the hint's.
  EXPECT_TRUE(Form()->Object().FindById("varLine_1")->IsActiveSelf()) << "a hint's line stays";
  TapTile(*Manager().boxItemList.back());  // any accepted tap takes it away
  EXPECT_FALSE(Form()->IsTipShown());

  Play({1, {4, 3}, 5, 1});
  TapTile(*Manager().boxItemList.front());
  // Twice the usual wait, and still no hint on the first level.
  Step(10);
  EXPECT_FALSE(Form()->IsTipShown());
}

TEST_F(LevelScreenTest, TheBigRewardShowsItsProgressButNeverOnTheFirstLevel) {
  data::LevelBigPackInfo& pack = *data::DataActivityInfoManager::Instance().m_LevelBigPackInfo;
  pack.RequiredLevelCount = 5;
  pack.UpdateClearedLevelCount(5, 1);
  engine::SceneObject* button = nullptr;
  // The ordinary level comes second on purpose: the checks after the loop read the form as that
  // level leaves it.
  for (const levelData& level : {levelData{1, {4, 3}, 5, 1}, kStill}) {
    Play(level);
    button = Form()->Object().FindById("varBigreward_btn");
    Form()->UpdateBigRewardEvent();
    EXPECT_EQ(button->IsActiveSelf(), level.level != kTutorialLevel);
  }
  EXPECT_EQ(Form()->Object().FindById("varRewardVaule")->Get<engine::Text>().GetText(), "5/5");
  EXPECT_TRUE(Form()->Object().FindById("varReddot")->IsActiveSelf());
  // Clearing resets the cleared levels but keeps the goal, so 5/5 becomes 0/5 and the red dot
  // goes.
  Form()->ClearBigReward();
  EXPECT_EQ(Form()->Object().FindById("varRewardVaule")->Get<engine::Text>().GetText(), "0/5");
  EXPECT_FALSE(Form()->Object().FindById("varReddot")->IsActiveSelf());
  // With no reward left the button hides on an ordinary level too, once the form is told to
  // update.
  pack.UpdateLeftCount(0);
  Form()->UpdateBigRewardEvent();
  EXPECT_FALSE(button->IsActiveSelf());
}

}  // namespace
}  // namespace game
