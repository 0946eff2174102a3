#include <string>

#include <gmock/gmock.h>

#include "backend/Envelope.h"
#include "backend/LocalBackend.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "tests/backend/ApiClient.h"

namespace backend {
namespace {

using ::testing::ElementsAre;

class TasksTest : public ::testing::Test {
 protected:
  void SetUp() override { client.Login("device-1"); }

  core::Json Call(const std::string& path, core::Json params = core::Json::Object()) {
    params.Set("user_id", client.UserId());
    return client.Call(path, params);
  }

  core::Json Info() {
    const core::Json reply = Call("task/daily_task_info");
    EXPECT_EQ(reply["code"].AsInt(), 0) << reply;
    return reply["data"];
  }

  static std::string Statuses(const core::Json& info) {
    std::string text;
    for (const char* list : {"task_list", "have_done_task_list"}) {
      for (const core::Json& task : info[list].Items()) {
        text += std::to_string(task["task_id"].AsInt()) + ":" +
                std::to_string(task["current_progress"].AsInt()) + "/" +
                std::to_string(task["total_progress"].AsInt()) + "=" +
                std::to_string(task["task_status"].AsInt()) + " ";
      }
      text += "| ";
    }
    const core::Json& boxes = info["user_box_list"];
    for (const char* stage : {"stage1", "stage2", "stage3"})
      text += std::to_string(boxes[stage]["status"].AsInt());
    return text + " stars " + std::to_string(boxes["star_count"].AsInt());
  }

  int BoxCode(int stage) {
    return Call("task/daily_box_award", core::Json::Object({{"stage", stage}}))["code"].AsInt();
  }

  // Noon of a day, UTC.
  core::SteppedClock clock{1767225600000 + 12 * 3600 * 1000};
  LocalBackend server{{.clock = &clock}};
  tests::ApiClient client{server.Address(), Options().fallbackSecret};
};

TEST_F(TasksTest, AFreshDayHasFourTasksAtNothingAndThreeLockedChests) {
  const core::Json info = Info();
  EXPECT_THAT(tests::MemberNames(info),
              ElementsAre("have_done_task_list", "remaining_time", "task_list", "user_box_list"));
  EXPECT_THAT(tests::MemberNames(info["task_list"][0]),
              ElementsAre("current_progress", "star_reward_number", "task_id", "task_status", "task_type",
                          "total_progress"));
  EXPECT_THAT(tests::MemberNames(info["user_box_list"]),
              ElementsAre("stage1", "stage2", "stage3", "star_count"));
  EXPECT_THAT(tests::MemberNames(info["user_box_list"]["stage2"]),
              ElementsAre("need_stars", "reward", "status"));
  EXPECT_EQ(Statuses(info), "1:0/2=0 2:0/1=0 3:0/20=0 4:0/1=0 | | 000 stars 0");
  EXPECT_EQ(info["remaining_time"].AsInt(), 12 * 3600);
}

TEST_F(TasksTest, PlayFinishesTasksWhoseStarsOpenChestsOnceEach) {
  server.EditPlayer([](Player& player) {
    player.today.levelsCleared = 3;
    player.today.tilesMatched = 8;
    player.today.propsUsed = 1;
    player.gold = 10;
  });
  EXPECT_EQ(Statuses(Info()), "1:2/2=1 2:0/1=0 3:8/20=0 4:1/1=1 | | 000 stars 0");
  EXPECT_EQ(BoxCode(1), kNotDue) << "no stars are collected yet";

  const core::Json award = Call("task/daily_task_award");
  ASSERT_EQ(award["code"].AsInt(), 0) << award;
  EXPECT_EQ(Statuses(Info()), "2:0/1=0 3:8/20=0 | 1:2/2=2 4:1/1=2 | 110 stars 20");
  EXPECT_EQ(Call("task/daily_task_award")["code"].AsInt(), kNotDue) << "the stars are collected once";

  EXPECT_EQ(BoxCode(2), 0);
  EXPECT_EQ(BoxCode(2), kNotDue) << "a chest opens once a day";
  EXPECT_EQ(BoxCode(3), kNotDue) << "20 stars do not reach the third chest";
  EXPECT_EQ(BoxCode(4), kWrongParams);
  const Player player = server.GetPlayer();
  EXPECT_EQ(player.gold, core::Decimal(210));
  EXPECT_EQ(player.props.at(kHintProp), 4);
  EXPECT_EQ(Statuses(Info()), "2:0/1=0 3:8/20=0 | 1:2/2=2 4:1/1=2 | 120 stars 20");
}

TEST_F(TasksTest, TheNextDayStartsTheTasksAndChestsAgain) {
  server.EditPlayer([](Player& player) { player.today.spins = 1; });
  ASSERT_EQ(Call("task/daily_task_award")["code"].AsInt(), 0);
  ASSERT_EQ(BoxCode(1), 0);
  clock.Advance(12 * 3600 - 1);
  EXPECT_EQ(Info()["remaining_time"].AsInt(), 1);
  EXPECT_EQ(BoxCode(1), kNotDue);

  clock.Advance(1);
  const core::Json info = Info();
  EXPECT_EQ(Statuses(info), "1:0/2=0 2:0/1=0 3:0/20=0 4:0/1=0 | | 000 stars 0");
  EXPECT_EQ(info["remaining_time"].AsInt(), 24 * 3600);
}

}  // namespace
}  // namespace backend
