#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "tests/backend/ApiClient.h"

namespace backend {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class StartupConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { client.Login("device-1"); }

  core::Json Data(const std::string& path) {
    const core::Json reply = client.Call(path, core::Json::Object({{"user_id", client.UserId()}}));
    EXPECT_EQ(reply["code"].AsInt(), 0) << path << ": " << reply;
    return reply["data"];
  }

  /// Stands still, so that a second that passes cannot change what the replies say.
  core::SteppedClock clock{1767225600000 + 12 * 3600 * 1000};
  LocalBackend server{{.clock = &clock}};
  tests::ApiClient client{server.Address(), Options().fallbackSecret};
};

TEST_F(StartupConfigTest, TheLevelSettingsCarryThePlayersLevelStarsAndProps) {
  server.EditPlayer([](Player& player) {
    player.level = 7;
    player.stars = 12;
    player.props = {{kHintProp, 4}};
  });
  const core::Json level = Data("login/user_level_info");
  EXPECT_THAT(tests::MemberNames(level),
              ElementsAre("level_reward", "user_level", "remaining_time_to_star", "combo_limit_time",
                          "resurrection_time", "button_existence_time", "game_over_ad_multiplier", "prop",
                          "star_count", "ad_prop", "weak_guidance", "interstitials_ad_start_level"));
  EXPECT_EQ(level["user_level"].AsInt(), 7);
  EXPECT_EQ(level["star_count"].AsInt(), 12);
  EXPECT_EQ(level["prop"].Dump(), R"([{"id":1002,"num":4,"type":2},{"id":1003,"num":0,"type":2}])");
  EXPECT_EQ(level["level_reward"].Dump(), R"({"id":10001,"num":50,"type":1})");
}

TEST_F(StartupConfigTest, TheThreeConfigurationsComeFromTheEconomyAndThePlayer) {
  const core::Json invite = Data("invite/config");
  EXPECT_THAT(tests::MemberNames(invite), ElementsAre("highest_reward", "invitation_rewards",
                                                      "invitation_rules", "invite_friend", "share_url"));
  EXPECT_THAT(invite["share_url"].AsString(), HasSubstr("code=" + server.GetPlayer().inviteCode));

  const core::Json games = Data("webview/get_webview_config");
  EXPECT_THAT(tests::MemberNames(games),
              ElementsAre("effective_time", "minigame_config_list", "minigame_url"));
  EXPECT_THAT(tests::MemberNames(games["minigame_config_list"][0]),
              ElementsAre("reward_count", "reward_gold", "turn_around_time"));

  server.EditPlayer([](Player& player) {
    player.confirmedAccounts[kPix] = {.type = kCpfAccount, .account = "123.456.789-09", .cpf = "12345678909"};
    player.gold = 4200;
  });
  const core::Json withdraw = Data("withdrawal/config");
  EXPECT_THAT(tests::MemberNames(withdraw),
              ElementsAre("area_code", "checked_payout_type", "confirm_account", "exchange_rate",
                          "payout_type_config", "withdraw_config", "current_get_gold", "document_type_config",
                          "is_pop_ups"));
  EXPECT_EQ(withdraw["confirm_account"].Dump(),
            R"({"pagbank":null,"paypal":null,"eth":null,)"
            R"("pix":{"account_type":60,"account":"123.456.789-09","cpf_id":"12345678909"},"kyc":null})");
  EXPECT_EQ(withdraw["current_get_gold"].AsInt(), 4200);
  EXPECT_THAT(tests::MemberNames(withdraw["withdraw_config"][0]),
              ElementsAre("account_type_config", "currency_type", "id", "kyc_necessary", "level_infos"));
}

TEST_F(StartupConfigTest, TheEconomyCanBeChangedForOneBackend) {
  LocalBackend other(
      {.economy = core::Json::Parse(R"({"level":{"rewardGold":75},"miniGames":{"minigame_url":"u"}})")});
  tests::ApiClient player(other.Address(), Options().fallbackSecret);
  const int id = player.Login("device-1")["user_id"].AsInt();
  const core::Json params = core::Json::Object({{"user_id", id}});
  EXPECT_EQ(player.Call("login/user_level_info", params)["data"]["level_reward"]["num"].ToText(), "75");
  // A path names a page of the backend itself, under the address the client reached.
  EXPECT_EQ(player.Call("webview/get_webview_config", params)["data"]["minigame_url"].AsString(),
            other.Address() + "/u");
  EXPECT_EQ(player.Call("webview/get_webview_config", params)["data"]["effective_time"].AsInt(), 10);

  for (const char* broken :
       {R"({"level":{"rewardGold":"much"}})", R"({"cards":[10,"x"]})", R"({"wheel":null})"}) {
    EXPECT_THROW(LocalBackend({.economy = core::Json::Parse(broken)}), core::JsonError) << broken;
  }
}

TEST_F(StartupConfigTest, TheDayRollsOverAtMidnight) {
  server.SetSecondsLeftToday(5);
  server.EditPlayer([](Player& player) {
    player.today.spins = 4;
    player.today.balloons = 2;
  });
  const core::Json late = client.Login("device-1");
  EXPECT_EQ(late["remaining_time"].AsInt(), 5);
  EXPECT_FALSE(late["is_today_login_first"].AsBool());
  EXPECT_EQ(late["wheel_left_count"].AsInt(), 6);
  EXPECT_EQ(late["balloon"]["balloon_left_count"].AsInt(), 8);
  const int yesterday = server.GetPlayer().today.day;

  server.AdvanceTime(5);
  Data("login/user_level_info");  // any request of the player starts the new day
  EXPECT_EQ(server.GetPlayer().today.day, yesterday + 1);
  EXPECT_EQ(server.GetPlayer().today.spins, 0);
  const core::Json morning = client.Login("device-1");
  EXPECT_EQ(morning["remaining_time"].AsInt(), 86400);
  EXPECT_TRUE(morning["is_today_login_first"].AsBool());
  EXPECT_EQ(morning["wheel_left_count"].AsInt(), 10);
  EXPECT_EQ(morning["balloon"]["balloon_left_count"].AsInt(), 10);
}

TEST_F(StartupConfigTest, ReportsAreCheckedAndStarsGoToTheCardBeingColoured) {
  const int me = client.UserId();
  const core::Json revenue = core::Json::Object({{"revenue", "0.0012"}, {"ad_space", 1003}});
  EXPECT_EQ(
      client
          .Call("feature/report",
                core::Json::Object({{"user_id", me}, {"report_type", 1}, {"report_params", revenue}}))["code"]
          .AsInt(),
      0);
  EXPECT_EQ(
      client
          .Call("feature/report",
                core::Json::Object({{"user_id", me}, {"report_type", 2}, {"report_params", revenue}}))["code"]
          .AsInt(),
      422);
  EXPECT_EQ(client
                .Call("user/gps_adid_report",
                      core::Json::Object(
                          {{"gps_adid", "38400000-8cf0-11bd-b23e-10b96e40000d"}, {"user_id", me}}))["code"]
                .AsInt(),
            0);
  EXPECT_EQ(
      client
          .Call("user/gps_adid_report", core::Json::Object({{"gps_adid", nullptr}, {"user_id", me}}))["code"]
          .AsInt(),
      422);

  server.EditPlayer([](Player& player) { player.stars = 30; });
  const auto spend = [&](int stars) {
    return client.Call("card/collection",
                       core::Json::Object({{"user_id", me}, {"card_id", 1}, {"consume_star_count", -stars}}));
  };
  EXPECT_EQ(spend(4)["data"].Dump(), R"({"card_id":1,"card_progress":4})");
  EXPECT_EQ(spend(6)["data"].Dump(), R"({"card_id":2,"card_progress":0})");  // the first card needs 10
  EXPECT_EQ(server.GetPlayer().stars, 20);
  EXPECT_EQ(client.Login("device-1")["user_card"].Dump(),
            R"({"card_id":2,"card_progress":0,"total_progress":[10,15,20,25,30,35,40,50]})");
}

}  // namespace
}  // namespace backend
