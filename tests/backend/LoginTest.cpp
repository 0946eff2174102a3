#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/Json.h"
#include "tests/backend/ApiClient.h"
#include "tests/support/TempDir.h"

namespace backend {
namespace {

using ::testing::ElementsAreArray;

const std::string kDevice = "5f1c0e2a9b7d4c3e8a6f2b1d0c9e8f7a";

TEST(LoginTest, ANewDeviceBecomesAPlayerWhomTheNextLoginFinds) {
  LocalBackend server;
  tests::ApiClient client(server.Address(), Options().fallbackSecret);
  const core::Json first = client.Login(kDevice);
  EXPECT_THAT(tests::MemberNames(first), ElementsAreArray({"avatar_url",
                                                           "balloon",
                                                           "gender",
                                                           "balance",
                                                           "gold",
                                                           "is_registered",
                                                           "is_today_login_first",
                                                           "login_type",
                                                           "wheel_left_count",
                                                           "token",
                                                           "user_id",
                                                           "username",
                                                           "ws",
                                                           "privacy_url",
                                                           "interstitial_ad",
                                                           "register_user",
                                                           "guide_info",
                                                           "invite_code",
                                                           "is_invite_bind",
                                                           "remaining_time",
                                                           "remaining_minigame_reward_count",
                                                           "user_card",
                                                           "is_pop_ups",
                                                           "is_pop_lucky_withdrawal"}));
  EXPECT_EQ(first["is_registered"].AsInt(), 1);
  EXPECT_TRUE(first["is_today_login_first"].AsBool());
  EXPECT_EQ(first["guide_info"].AsString(), "101:0;201:0");
  EXPECT_EQ(first["gold"].Dump(), R"({"id":10001,"num":0,"type":1})");
  EXPECT_EQ(first["ws"].AsString(), "ws://127.0.0.1:" + std::to_string(server.Port()) + "/socket");
  EXPECT_EQ(first["invite_code"].AsString().size(), 7u);
  EXPECT_EQ(first["token"].AsString().size(), 48u);

  const core::Json second = client.Login(kDevice);
  EXPECT_EQ(second["user_id"].AsInt(), first["user_id"].AsInt());
  EXPECT_EQ(second["is_registered"].AsInt(), 0);
  EXPECT_FALSE(second["is_today_login_first"].AsBool());
  EXPECT_NE(second["token"].AsString(), first["token"].AsString());
  EXPECT_EQ(client.Login("another-device")["user_id"].AsInt(), first["user_id"].AsInt() + 1);
  EXPECT_EQ(server.GetPlayer(first["user_id"].AsInt()).device, kDevice);
}

TEST(LoginTest, PlayersOutlastARestartOfTheBackendWithADataFolder) {
  const tests::TempDir folder;
  int userId = 0;
  std::string oldToken;
  {
    LocalBackend server({.dataDir = folder.Path()});
    tests::ApiClient client(server.Address(), Options().fallbackSecret);
    userId = client.Login(kDevice)["user_id"].AsInt();
    oldToken = client.Token();
    server.EditPlayer([](Player& player) {
      player.gold = core::Decimal("1234.5");
      player.guidesDone = {kFirstLevelGuide};
      player.name = "Robert'); DROP TABLE players;--";
    });
  }
  LocalBackend server({.dataDir = folder.Path()});
  tests::ApiClient client(server.Address(), Options().fallbackSecret);
  client.SetToken(oldToken);  // the session outlasts the restart too
  EXPECT_EQ(client.Call("login/user_level_info", core::Json::Object({{"user_id", userId}}))["code"].AsInt(),
            0);
  const core::Json again = client.Login(kDevice);
  EXPECT_EQ(again["user_id"].AsInt(), userId);
  EXPECT_EQ(again["is_registered"].AsInt(), 0);
  EXPECT_EQ(again["gold"]["num"].ToText(), "1234.5");
  EXPECT_EQ(again["guide_info"].AsString(), "101:1;201:0");
  EXPECT_EQ(again["username"].AsString(), "Robert'); DROP TABLE players;--");
}

TEST(LoginTest, TextsThatLookLikeSqlAreKeptAsTheyStand) {
  LocalBackend server;
  tests::ApiClient client(server.Address(), Options().fallbackSecret);
  const std::string devices[] = {"x' OR '1'='1", "x\"; DELETE FROM players; --", "o'neil"};
  for (const std::string& device : devices) client.Login(device);
  for (const std::string& device : devices) {
    EXPECT_EQ(client.Login(device)["is_registered"].AsInt(), 0) << device;
    EXPECT_EQ(server.GetPlayer(client.UserId()).device, device);
  }
  EXPECT_EQ(client.Login("fresh")["user_id"].AsInt(), 4);
}

TEST(LoginTest, NewPlayersCanBeSetUpAndAreMadeByTheEconomy) {
  LocalBackend server({.economy = core::Json::Parse(R"({"newPlayer":{"gold":500}})")});
  server.PresetNewPlayers([](Player& player) { player.guidesDone = {kFirstLevelGuide, kWithdrawGuide}; });
  tests::ApiClient client(server.Address(), Options().fallbackSecret);
  const core::Json login = client.Login(kDevice);
  EXPECT_EQ(login["gold"]["num"].ToText(), "500");
  EXPECT_EQ(login["guide_info"].AsString(), "101:1;201:1");
  EXPECT_EQ(server.GetPlayer().props.at(kHintProp), 3);
  EXPECT_THROW(server.GetPlayer(99), std::invalid_argument);
}

}  // namespace
}  // namespace backend
