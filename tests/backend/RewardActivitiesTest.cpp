// The wheel, the big reward and the balloon at the local backend: each pays what it decides, keeps its daily
// limit, refuses what is not due, and starts again the next day.
#include <string>

#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "tests/backend/ApiClient.h"

namespace backend {
namespace {

using ::testing::ElementsAre;

constexpr int kNotDue = 409;
constexpr std::int64_t kNoon = 1767225600 + 12 * 3600;

class RewardActivitiesTest : public ::testing::Test {
 protected:
  void SetUp() override { client.Login("device-1"); }

  core::Json Call(const std::string& path, core::Json params = core::Json::Object()) {
    params.Set("user_id", client.UserId());
    return client.Call(path, params);
  }
  core::Json Data(const std::string& path, core::Json params = core::Json::Object()) {
    const core::Json reply = Call(path, std::move(params));
    EXPECT_EQ(reply["code"].AsInt(), 0) << path << ": " << reply;
    return reply["data"];
  }
  core::Json Spin(int used, int isAwards = 0) {
    return Call("wheel/report_wheel_reward",
                core::Json::Object({{"draws_num", used}, {"is_awards", isAwards}}));
  }
  core::Decimal Gold() { return server.GetPlayer().gold; }

  core::SteppedClock clock{kNoon * 1000};
  LocalBackend server{{.clock = &clock, .seed = 3}};
  tests::ApiClient client{server.Address(), Options().fallbackSecret};
};

TEST_F(RewardActivitiesTest, TheWheelPaysTheSlotItDrewForEverySlotAndCountsTheChest) {
  const core::Json config = Data("wheel/get_wheel_config");
  EXPECT_THAT(tests::MemberNames(config),
              ElementsAre("big_rewards_frequency_count", "big_rewards_progress", "is_big_rewards",
                          "turntable_gold", "wheel_frequency", "wheel_need_frequency_count", "is_new_day",
                          "remaining_time", "picture_gold_count"));
  ASSERT_EQ(config["turntable_gold"].Size(), 8u);
  EXPECT_EQ(config["wheel_frequency"].AsInt(), 10);
  EXPECT_FALSE(config["is_new_day"].AsBool());

  for (int slot = 0; slot < 8; ++slot) {
    server.ForceWheelSlot(slot);
    const core::Decimal before = Gold();
    const core::Json reward = Spin(slot);
    ASSERT_EQ(reward["code"].AsInt(), 0) << reward;
    EXPECT_EQ(reward["data"]["reward_index"].AsInt(), slot);
    EXPECT_FALSE(reward["data"]["is_big_rewards"].AsBool());
    const core::Decimal prize = config["turntable_gold"][static_cast<std::size_t>(slot)]["num"].AsDecimal();
    EXPECT_EQ(reward["data"]["reward_gold"]["num"].AsDecimal(), prize);
    EXPECT_EQ(Gold(), before + prize);
  }
  const core::Json after = Data("wheel/get_wheel_config");
  EXPECT_EQ(after["wheel_frequency"].AsInt(), 2);
  EXPECT_EQ(after["big_rewards_progress"].AsInt(), 5) << "the chest holds at its count";
  EXPECT_EQ(after["is_big_rewards"].AsInt(), 1);

  const core::Decimal before = Gold();
  const core::Json chest = Spin(8, 1);
  ASSERT_EQ(chest["code"].AsInt(), 0) << chest;
  EXPECT_TRUE(chest["data"]["is_big_rewards"].AsBool());
  EXPECT_EQ(Gold(), before + chest["data"]["reward_gold"]["num"].AsDecimal());
  EXPECT_EQ(Spin(8, 1)["data"], chest["data"]) << "a chest claim sent again is answered alike";
  EXPECT_EQ(Gold(), before + chest["data"]["reward_gold"]["num"].AsDecimal()) << "and not paid twice";
  EXPECT_EQ(Data("wheel/get_wheel_config")["big_rewards_progress"].AsInt(), 0);
  ASSERT_EQ(Spin(8)["code"].AsInt(), 0);
  EXPECT_EQ(Spin(9, 1)["code"].AsInt(), kNotDue) << "a chest that holds one spin";
}

TEST_F(RewardActivitiesTest, TheWheelAnswersASpinSentAgainAlikePaysItOnceAndRefusesOlderOnes) {
  const core::Decimal start = Gold();
  const core::Json first = Spin(0);
  ASSERT_EQ(first["code"].AsInt(), 0);
  const core::Decimal once = Gold();
  EXPECT_GT(once, start);
  // Its answer was lost and the client sends the same request again: the same prize, not paid twice.
  const core::Json again = Spin(0);
  ASSERT_EQ(again["code"].AsInt(), 0) << again;
  EXPECT_EQ(again["data"], first["data"]);
  EXPECT_EQ(Gold(), once);
  ASSERT_EQ(Spin(1)["code"].AsInt(), 0);
  EXPECT_EQ(Spin(0)["code"].AsInt(), kNotDue) << "a spin older than the last one paid";
  EXPECT_EQ(Spin(3)["code"].AsInt(), kNotDue) << "a count ahead of the backend's";
  for (int used = 2; used < 10; ++used) ASSERT_EQ(Spin(used)["code"].AsInt(), 0);
  EXPECT_EQ(Spin(10)["code"].AsInt(), kNotDue);

  clock.Advance(24 * 3600);
  const core::Json config = Data("wheel/get_wheel_config");
  EXPECT_TRUE(config["is_new_day"].AsBool());
  EXPECT_EQ(config["wheel_frequency"].AsInt(), 10);
  EXPECT_FALSE(Data("wheel/get_wheel_config")["is_new_day"].AsBool()) << "the new day is told once";
  EXPECT_EQ(Spin(0)["code"].AsInt(), 0);
}

TEST_F(RewardActivitiesTest, TheBigRewardOpensAfterTheWinsAndPaysTheBaseTimesTheCell) {
  const core::Json info = Data("game/roulette_info");
  EXPECT_THAT(tests::MemberNames(info), ElementsAre("game_victory_today", "lottery_basic_reward",
                                                    "game_grate_package", "lottery_remaining"));
  EXPECT_EQ(info["game_victory_today"].AsInt(), 0);
  EXPECT_EQ(Call("game/roulette_report", core::Json::Object({{"multiple", 3}}))["code"].AsInt(), kNotDue);

  server.EditPlayer([](Player& player) { player.today.wins = 2; });
  EXPECT_EQ(Call("game/roulette_report", core::Json::Object({{"multiple", 0}}))["code"].AsInt(), 422);
  const core::Decimal before = Gold();
  const core::Json claim = Data("game/roulette_report", core::Json::Object({{"multiple", 3}}));
  const core::Decimal paid = info["lottery_basic_reward"]["num"].AsDecimal() * core::Decimal(3);
  EXPECT_EQ(claim["reward"][0]["num"].AsDecimal(), paid);
  EXPECT_EQ(Gold(), before + paid);
  EXPECT_EQ(claim["game_victory_today"].AsInt(), 0);
  EXPECT_EQ(claim["lottery_remaining"].AsInt(), info["lottery_remaining"].AsInt() - 1);
  EXPECT_EQ(Call("game/roulette_report", core::Json::Object({{"multiple", 3}}))["code"].AsInt(), kNotDue)
      << "the wins were spent";

  server.EditPlayer([](Player& player) {
    player.today.wins = 9;
    player.today.bigRewards = 3;
  });
  EXPECT_EQ(Call("game/roulette_report", core::Json::Object({{"multiple", 1}}))["code"].AsInt(), kNotDue);
  clock.Advance(24 * 3600);
  EXPECT_EQ(Data("game/roulette_info")["lottery_remaining"].AsInt(), 3);
  EXPECT_EQ(Data("game/roulette_info")["game_victory_today"].AsInt(), 0);
}

TEST_F(RewardActivitiesTest, TheBalloonPaysWhatItAnnouncedAndStopsAtTheDaysCount) {
  core::Json login = client.Login("device-1");
  core::Decimal announced = login["balloon"]["balloon_reward"]["num"].AsDecimal();
  int left = login["balloon"]["balloon_left_count"].AsInt();
  ASSERT_GT(left, 0);
  while (left > 0) {
    const core::Decimal before = Gold();
    const core::Json reward = Data("balloon/get_balloons_rewards");
    EXPECT_EQ(reward["amount"]["num"].AsDecimal(), announced);
    EXPECT_EQ(Gold(), before + announced);
    EXPECT_EQ(reward["left_claim_count"].AsInt(), left - 1);
    announced = reward["next_amount"]["num"].AsDecimal();
    left = reward["left_claim_count"].AsInt();
  }
  const core::Decimal spent = Gold();
  EXPECT_EQ(Call("balloon/get_balloons_rewards")["code"].AsInt(), kNotDue);
  EXPECT_EQ(Gold(), spent);

  clock.Advance(24 * 3600);
  login = client.Login("device-1");
  EXPECT_EQ(login["balloon"]["balloon_left_count"].AsInt(), 10);
  EXPECT_EQ(login["balloon"]["balloon_reward"]["num"].AsDecimal(), announced);
}

}  // namespace
}  // namespace backend
