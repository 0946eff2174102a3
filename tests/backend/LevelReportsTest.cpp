#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/Json.h"
#include "tests/backend/ApiClient.h"
#include "tests/backend/support/SocketClient.h"

namespace backend {
namespace {

class LevelReportsTest : public ::testing::Test {
 protected:
  void SetUp() override { client.Login("device-1"); }

  core::Json Report(int level, int stars, int tiles = 48, int isAd = 0) {
    return client.Call("level/clear_customs_report", core::Json::Object({{"user_id", client.UserId()},
                                                                         {"is_ad", isAd},
                                                                         {"star_count", stars},
                                                                         {"eliminate_elements", tiles},
                                                                         {"user_level", level}}));
  }
  core::Json Prop(int id, int change) {
    return client.Call(
        "prop/report",
        core::Json::Object({{"user_id", client.UserId()}, {"prop_id", id}, {"prop_num", change}}));
  }

  LocalBackend server;
  tests::ApiClient client{server.Address(), Options().fallbackSecret};
};

TEST_F(LevelReportsTest, AClearedLevelCountsOnceEvenWhenItsReportComesAgain) {
  server.EditPlayer([](Player& player) { player.level = 4; });
  const core::Json first = Report(4, 3, 48, 1);
  ASSERT_EQ(first["code"].AsInt(), 0) << first;
  EXPECT_EQ(first["data"]["reward"].Dump(), R"({"id":10001,"num":50,"type":1})");
  const core::Json again = Report(4, 3, 48, 1);
  EXPECT_EQ(again["code"].AsInt(), 0) << again;

  const Player player = server.GetPlayer();
  EXPECT_EQ(player.level, 5);
  EXPECT_EQ(player.stars, 3);
  EXPECT_EQ(player.gold.ToString(), "150");  // the ad multiplies the level's gold by three
  EXPECT_EQ(player.today.levelsCleared, 1);
  EXPECT_EQ(player.today.tilesMatched, 48);
}

TEST_F(LevelReportsTest, AReportThatDoesNotFitThePlayerIsRefused) {
  server.EditPlayer([](Player& player) { player.level = 4; });
  for (const auto& reply : {Report(9, 3), Report(4, 0), Report(4, 4), Report(4, 3, 7), Report(4, 3, 48, 2)}) {
    EXPECT_NE(reply["code"].AsInt(), 0) << reply;
  }
  EXPECT_EQ(server.GetPlayer().level, 4);
}

TEST_F(LevelReportsTest, TheFifthWinBringsTheLuckyOfferOnceAndPushesIt) {
  tests::SocketClient socket(server.Port());
  socket.Send(core::Json::Object({{"type", 1000},
                                  {"user_id", client.UserId()},
                                  {"data", core::Json::Object({{"android_id", "a1"}})},
                                  {"token", client.Token()}})
                  .Dump());
  ASSERT_TRUE(socket.Receive());  // the secret
  server.EditPlayer([](Player& player) { player.level = 10; });

  for (int level = 10; level < 14; ++level) ASSERT_EQ(Report(level, 3)["code"].AsInt(), 0);
  EXPECT_EQ(server.GetPlayer().lucky.endsAt, 0);
  ASSERT_EQ(Report(14, 3)["code"].AsInt(), 0);
  EXPECT_GT(server.GetPlayer().lucky.endsAt, 0);
  const std::optional<std::string> push = socket.Receive();
  ASSERT_TRUE(push);
  EXPECT_EQ(core::Json::Parse(*push)["data"].Dump(),
            R"({"extra_params":{"is_display":true},"notify_type":6})");

  // Once taken, later wins bring no second offer.
  server.EditPlayer([](Player& player) {
    player.lucky = {};
    player.luckyRedeemed = 1;
  });
  ASSERT_EQ(Report(15, 3)["code"].AsInt(), 0);
  EXPECT_EQ(server.GetPlayer().lucky.endsAt, 0);
}

TEST_F(LevelReportsTest, PropReportsChangeTheCountsAndAnAdPaysForTwo) {
  server.EditPlayer([](Player& player) { player.props = {{kHintProp, 1}}; });
  for (const int change : {-1, 2, -1}) EXPECT_EQ(Prop(kHintProp, change)["code"].AsInt(), 0);
  EXPECT_EQ(server.GetPlayer().props.at(kHintProp), 1);
  EXPECT_EQ(server.GetPlayer().today.propsUsed, 2);
  EXPECT_NE(Prop(1004, 1)["code"].AsInt(), 0);
  EXPECT_NE(Prop(kShuffleProp, 0)["code"].AsInt(), 0);

  const core::Json settings =
      client.Call("login/user_level_info", core::Json::Object({{"user_id", client.UserId()}}));
  EXPECT_EQ(settings["data"]["ad_prop"].AsInt(), 2);
}

}  // namespace
}  // namespace backend
