/*
 * Checks the records kept for a player (account, rewards, props, activities, configuration and
 * levels) and the managers that hand them out. The first tests work on bare records filled from
 * JSON or by hand. The PlayerDataTest cases need a running game, because events, asset loading and
 * the log take part, and they call StepFrames before they look at a result that arrives with a
 * frame. The managers are reached through process-wide instances, so the fixture destroys the user
 * and level managers after each case to keep one case's player or table out of the next.
 */
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "app/Constant.h"
#include "app/events/GlobalNotifyGoldUpdateEventArgs.h"
#include "app/events/NotifyUpdateInviteAmountEventArgs.h"
#include "core/Record.h"
#include "data/AssetUtility.h"
#include "data/DataActivityInfoManager.h"
#include "data/DataLevelInfoManager.h"
#include "data/DataUserInfoManager.h"
#include "data/DataWithdrawInfoManager.h"
#include "data/RewardItem.h"
#include "tests/ui/support/UIFormTest.h"

namespace data {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

TEST(RewardItemTest, ReadsItsThreeKeysWithTheAmountsOwnDigitsAndClearsToZero) {
  auto item = core::FromJsonText<RewardItem>(R"({"id": 10001, "num": 0.10, "type": 1})");
  EXPECT_EQ(item.id, RewardItem::kGoldId);
  // The decimal keeps the scale it was written with: 0.10 is neither shortened to 0.1 nor turned
  // into a binary fraction on its way through JSON and back.
  EXPECT_EQ(item.num.ToString(), "0.10");
  EXPECT_EQ(core::ToJsonText(item), R"({"id":10001,"num":0.10,"type":1})");
  item.Clear();
  EXPECT_EQ(item, RewardItem());
  // The key num is required: a reward without it throws instead of passing for an amount of zero.
  EXPECT_THROW(core::FromJsonText<RewardItem>(R"({"id": 1, "type": 1})"), core::JsonError);
}

TEST(UserInfosTest, GuideTextPointsAtTheFirstGuideNotDone) {
  UserInfos user;
  // The state after the colon is 1 for done, so 101 is passed over and 102, the first with 0,
  // becomes GuideId. 103 is open too but comes later.
  user.ParseGuideId("101:1;102:0;103:0");
  EXPECT_EQ(user.GuideId, 102);
  user.ParseGuideId("102:1");
  EXPECT_EQ(user.GuideId, 103);  // recomputed over every guide held, in their first order
  // An empty text changes nothing: both the states and the guide pointed at stay as they were.
  user.ParseGuideId("");
  EXPECT_EQ(user.GuideId, 103);
  EXPECT_THAT(user.GuideState, ElementsAre(Pair(101, 1), Pair(102, 1), Pair(103, 0)));

  UserInfos done;
  // Blank parts between semicolons are passed over. With 101 and 201 both done no guide is left,
  // which GuideId expresses as 0.
  done.ParseGuideId("101:1; ;201:1;;");
  EXPECT_EQ(done.GuideId, 0);
  EXPECT_TRUE(done.IsGuideDone(101));
  EXPECT_TRUE(done.IsGuideDone(555));  // a guide the login does not name has nothing left to show
}

TEST(UserInfosTest, AMalformedGuidePartIsSkippedAndTheRestRead) {
  UserInfos user;
  // Four parts are incomplete: 101:x has no numeric state, oops has no colon, :1 has no id and
  // 301: has no state. Only 201:0 can be kept, and none of the others may stop the reading.
  user.ParseGuideId("101:x;oops;201:0;:1;301:");
  EXPECT_THAT(user.GuideState, ElementsAre(Pair(201, 0)));
  EXPECT_EQ(user.GuideId, 201);
  EXPECT_FALSE(user.IsGuideDone(201));
}

TEST(UserInfosTest, PropsAreHeldToTheBoundButMaySinkBelowZero) {
  UserInfos user;
  // The second argument is the upper bound for every prop, applied from the start: 1003 comes with
  // 9 and is held at 4.
  user.SetPropInitCount({{1002, 2, 2}, {1003, 9, 2}}, 4);
  EXPECT_EQ(user.GetPropCount(1003), 4);
  // 2 held plus 3 won would be 5, which the bound cuts to 4.
  user.AddUserRewardInfo(RewardItem{1002, 3, RewardItem::kPropType});
  EXPECT_EQ(user.GetPropCount(1002), 4);
  // Prop 1004 was not in the initial list, so it counts from 0. Truncation goes towards zero: -1.7
  // becomes -1, where rounding down would give -2.
  user.AddUserRewardInfo(RewardItem{1004, core::Decimal("-1.7"), RewardItem::kPropType});
  EXPECT_EQ(user.GetPropCount(1004), -1);  // truncated, no lower bound
  user.AddUserRewardInfo(RewardItem{1002, 5, 7});
  EXPECT_EQ(user.GetPropCount(1002), 4);  // an unknown type is never applied
  EXPECT_EQ(user.GetPropCount(9), 0);
  user.SetReviewed(1);
  user.SetReviewed(2);
  EXPECT_FALSE(user.IsReviewed);
}

TEST(ActivityInfoTest, RecordsKeepWhatTheirRepliesLeaveOut) {
  BalloonInfo balloon;
  balloon.UpdateBalloonInfo({10001, 5, 1}, 3, 60);
  // An interval of 0 counts as left out and keeps the 60 from before, while the count and the
  // reward are replaced by this call.
  balloon.UpdateBalloonInfo({10001, 7, 1}, 2, 0);
  EXPECT_EQ(balloon.BalloonIntervalTime, 60);
  EXPECT_EQ(balloon.BalloonLeftCount, 2);
  EXPECT_EQ(balloon.BalloonReward.num, core::Decimal(7));

  CardInfo card;
  card.InitCardInfo(
      core::FromJsonText<CardInfo>(R"({"card_id": 7, "card_progress": 3, "total_progress": [9]})"));
  card.UseUnLockCard();
  EXPECT_EQ(card.card_progress, 4);
  // Moving on raises the card id by one and starts its progress again at 0.
  card.GetNewInit();
  EXPECT_EQ(card.card_id, 8);
  EXPECT_EQ(card.card_progress, 0);
  card.UseUnLockCard();
  card.GetNewInit();
  EXPECT_EQ(card.card_id, 8);  // the last card stays, with its progress
  EXPECT_EQ(card.card_progress, 1);

  TurntableInfo wheel;
  // A wheel that no reply has filled answers with null, so callers have to test the pointer.
  EXPECT_EQ(wheel.GetTurntableItemInfoByIndex(0), nullptr);
}

TEST(ConfigInfosTest, TheDeliveredSecretIsReadWholeWhileTheSocketWritesIt) {
  ConfigInfos config;
  EXPECT_EQ(config.DynamicSignature(), "");  // no configuration here, and nothing delivered
  EXPECT_FALSE(config.Token);
  const std::string first(64, 'a');
  const std::string second(64, 'b');
  // The writer alternates between two secrets of one repeated letter each, so a torn read would
  // show a mix of a and b. An empty text is accepted below as well, because the reader may come
  // before the first Set.
  std::thread writer([&] {
    for (int i = 0; i < 2000; ++i) config.dynamicSignature->Set(i % 2 ? first : second);
  });
  for (int i = 0; i < 2000; ++i) {
    const std::string read = config.DynamicSignature();
    ASSERT_TRUE(read.empty() || read == first || read == second) << read;
  }
  writer.join();
}

class PlayerDataTest : public ui::UIFormTest {
 protected:
  PlayerDataTest() { Start({}); }
  ~PlayerDataTest() override {
    DataUserInfoManager::Instance().Destroy();
    DataLevelInfoManager::Instance().Destroy();
  }

  void WriteLevels(const std::string& json) {
    WriteAsset(AssetUtility::GetDataTableAsset("level_data", false), json);
  }
  // Makes levels 1 to count whose time equals their own number, so the time read back tells which
  // record answered. Each board has 4 x 3 = 12 cells, an even number, and passes validation.
  static std::string Levels(int count) {
    std::string json = "[";
    for (int level = 1; level <= count; ++level) {
      json += (level > 1 ? "," : "") + std::string(R"({"level":)") + std::to_string(level) +
              R"(,"size":[4,3],"type_num":2,"group":1,"move":0,"time":)" + std::to_string(level) + "}";
    }
    return json + "]";
  }
};

TEST_F(PlayerDataTest, GoldAndInvitationCreditsTellTheScreens) {
  UserInfos& user = DataUserInfoManager::Instance().User();
  int goldEvents = 0;
  int inviteEvents = 0;
  auto& events = framework::Framework::Get<framework::EventComponent>();
  auto gold = events.Subscribe<app::GlobalNotifyGoldUpdateEventArgs>(
      [&](const app::GlobalNotifyGoldUpdateEventArgs& event) {
        EXPECT_TRUE(event.userData == &user);
        ++goldEvents;
      });
  auto invite = events.Subscribe<app::NotifyUpdateInviteAmountEventArgs>([&] { ++inviteEvents; });

  user.SetGolds({10001, core::Decimal("1.50"), 1});
  // 1.50 + 0.25 - 2 = -0.25: gold has no lower bound at zero either.
  user.AddUserRewardInfo({RewardItem{10001, core::Decimal("0.25"), 1}, RewardItem{10001, -2, 1}});
  user.UpdateInviteWithdrawAmount(core::Decimal(3));  // before the balance is known: nothing
  user.SetInviteWithdrawAmount({10001, core::Decimal("0.10"), 1});
  user.UpdateInviteWithdrawAmount(RewardItem{10001, core::Decimal("0.05"), 1});
  // The events are counted after a frame, so that queued ones have reached their handlers.
  StepFrames();
  EXPECT_EQ(user.GoldRewards.num.ToString(), "-0.25");
  EXPECT_EQ(user.InviteWithdrawAmount->num.ToString(), "0.15");
  EXPECT_EQ(goldEvents, 2);
  EXPECT_EQ(inviteEvents, 1);
}

TEST_F(PlayerDataTest, TheSoftRestartDropsTheRunsData) {
  DataUserInfoManager::Instance().User().UserID = 77;
  DataUserInfoManager::Instance().Config().SetToken("t");
  DataActivityInfoManager::Instance().m_BalloonInfo->BalloonLeftCount = 3;
  DataUserInfoManager::Instance().Destroy();
  DataActivityInfoManager::Instance().Destroy();
  EXPECT_EQ(DataUserInfoManager::Instance().User().UserID, 0);
  EXPECT_FALSE(DataUserInfoManager::Instance().Config().Token);
  EXPECT_EQ(DataActivityInfoManager::Instance().m_BalloonInfo->BalloonLeftCount, 0);
  EXPECT_NE(&DataWithdrawInfoManager::Instance(), nullptr);

  // Leaving drops the records too; whoever reads next finds empty ones, not a dangling player.
  DataUserInfoManager::Instance().User().UserID = 78;
  DataUserInfoManager::Instance().OnLeave();
  // FindUser and CurrentUserId only look and make no record. They are asked before User(), which
  // brings a new, empty player into being.
  EXPECT_EQ(DataUserInfoManager::FindUser(), nullptr);
  EXPECT_EQ(DataUserInfoManager::CurrentUserId(), 0);
  EXPECT_EQ(DataUserInfoManager::Instance().User().UserID, 0);
  EXPECT_FALSE(DataUserInfoManager::Instance().Config().Token);
}

TEST_F(PlayerDataTest, LevelsPastTheTableCycleThroughItsLaterPart) {
  WriteLevels(Levels(200));
  DataLevelInfoManager& levels = DataLevelInfoManager::Instance();
  levels.Init();
  // Init only requests the table; its records arrive with the frames stepped afterwards.
  EXPECT_THROW(levels.GetLevelData(1), std::out_of_range);  // not loaded yet
  StepFrames();
  EXPECT_EQ(levels.GetLevelData(150).time, 150);
  // Past the 200 levels of the table the count does not start again at 1: level 201 reads record
  // 51, and level 250, 49 further on, reads record 100.
  EXPECT_EQ(levels.GetLevelData(201).time, 51);
  EXPECT_EQ(levels.GetLevelData(250).time, 100);
  try {
    (void)levels.GetLevelData(0);
    ADD_FAILURE() << "level 0 has no record";
  } catch (const std::out_of_range& error) {
    EXPECT_THAT(error.what(), HasSubstr("level 0"));
  }
}

TEST_F(PlayerDataTest, ALevelThatCannotBeWonIsLeftOutWithItsReason) {
  // Level 6 has 4 x 6 = 24 cells and is kept. Level 7 has 25, which cannot be paired off, and
  // level 8 has 4 cells, room for two pairs but not for its three types.
  WriteLevels(R"([{"level":6,"size":[4,6],"type_num":5,"group":0,"move":0,"time":0},
                  {"level":7,"size":[5,5],"type_num":5,"group":0,"move":0,"time":0},
                  {"level":8,"size":[2,2],"type_num":3,"group":0,"move":0,"time":0}])");
  DataLevelInfoManager& levels = DataLevelInfoManager::Instance();
  levels.Init();
  StepFrames();
  EXPECT_THAT(logged, Contains(HasSubstr("Level 7 is invalid: the number of cells must be even")));
  EXPECT_THAT(logged, Contains(HasSubstr("Level 8 is invalid: the board must have room for a pair")));
  EXPECT_EQ(levels.Count(), 1u);
  EXPECT_EQ(levels.GetLevelData(6).CellCount(), 24);
}

TEST_F(PlayerDataTest, ADuplicateLevelKeepsTheFirstAndAFailedLoadKeepsTheTable) {
  // The two records differ only in their time, which shows which of them was kept.
  WriteLevels(R"([{"level":7,"size":[2,2],"type_num":1,"group":0,"move":0,"time":1},
                  {"level":7,"size":[2,2],"type_num":1,"group":0,"move":0,"time":2}])");
  DataLevelInfoManager& levels = DataLevelInfoManager::Instance();
  levels.Init();
  StepFrames();
  EXPECT_THAT(logged, Contains(HasSubstr("WordLevelData id 7 is duplicate")));
  EXPECT_EQ(levels.GetLevelData(7).time, 1);

  // With its file gone the second load fails. The table of the first load has to survive that, so
  // the count below is still 1.
  std::filesystem::remove(std::filesystem::path(assets.Path()) /
                          AssetUtility::GetDataTableAsset("level_data", false));
  levels.Init();
  StepFrames();
  EXPECT_THAT(logged, Contains(HasSubstr("Load leveldata failure, errorMessage:")));
  EXPECT_EQ(levels.Count(), 1u);
}

}  // namespace
}  // namespace data
