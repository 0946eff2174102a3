// The mini-games on the backend: its own page at the configured address, the day's turns claimed once each
// and in order, the time reports, and a new day's turns.
#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/Json.h"
#include "tests/backend/ApiClient.h"
#include "tests/backend/Http.h"

namespace backend {
namespace {

using ::testing::HasSubstr;

class MiniGamesTest : public ::testing::Test {
 protected:
  void SetUp() override { login = client.Login("device-1"); }

  core::Json Call(const char* path, core::Json params = core::Json::Object()) {
    params.Set("user_id", client.UserId());
    return client.Call(path, params);
  }
  core::Json Claim(int count) {
    return Call("webview/report_webview_award", core::Json::Object({{"reward_count", count}}));
  }

  LocalBackend server;
  tests::ApiClient client{server.Address(), Options().fallbackSecret};
  core::Json login;
};

TEST_F(MiniGamesTest, TheConfigurationNamesThePageThatThisBackendServes) {
  const core::Json config = Call("webview/get_webview_config");
  ASSERT_EQ(config["code"].AsInt(), 0) << config;
  const std::string url = config["data"]["minigame_url"].AsString();
  EXPECT_EQ(url, server.Address() + "/minigames/");
  EXPECT_EQ(config["data"]["minigame_config_list"].Size(), 3u);
  EXPECT_EQ(login["remaining_minigame_reward_count"].AsInt(), 3);

  const tests::Fetched page = tests::Fetch(url);
  EXPECT_EQ(page.status, 200);
  EXPECT_THAT(page.contentType, HasSubstr("text/html"));
  EXPECT_THAT(page.body, HasSubstr("<title>Goldlink mini-games</title>"));
  EXPECT_EQ(tests::Post(url, "{}").status, 405);
}

TEST_F(MiniGamesTest, EachTurnIsPaidOnceInOrderAndTheDayEndsTheList) {
  const core::Decimal before = server.GetPlayer().gold;
  const core::Json first = Claim(1);
  ASSERT_EQ(first["code"].AsInt(), 0) << first;
  EXPECT_EQ(first["data"]["remaining_reward_count"].AsInt(), 2);
  EXPECT_EQ(first["data"]["reward_gold"]["num"].AsDecimal(), core::Decimal(200));
  EXPECT_EQ(server.GetPlayer().gold, before + core::Decimal(200));

  // The same turn again, or one that skips ahead: refused, and nothing is paid.
  for (const int count : {1, 3, 0}) EXPECT_EQ(Claim(count)["code"].AsInt(), 409) << count;
  EXPECT_EQ(server.GetPlayer().gold, before + core::Decimal(200));

  EXPECT_EQ(Claim(2)["data"]["remaining_reward_count"].AsInt(), 1);
  EXPECT_EQ(Claim(3)["data"]["remaining_reward_count"].AsInt(), 0);
  const core::Json spent = Claim(4);
  EXPECT_EQ(spent["code"].AsInt(), 409);
  EXPECT_THAT(spent["msg"].AsString(), HasSubstr("all collected"));
  EXPECT_EQ(server.GetPlayer().gold, before + core::Decimal(1000));

  server.SetSecondsLeftToday(1);
  server.AdvanceTime(2);
  EXPECT_EQ(client.Login("device-1")["remaining_minigame_reward_count"].AsInt(), 3);
  EXPECT_EQ(Claim(1)["code"].AsInt(), 0);
}

TEST_F(MiniGamesTest, TheTimeOnThePageAddsUpAndAnImpossibleReportIsRefused) {
  EXPECT_EQ(Call("webview/report_webview_time", core::Json::Object({{"webview_time", 75}}))["code"].AsInt(),
            0);
  EXPECT_EQ(Call("webview/report_webview_time", core::Json::Object({{"webview_time", 10}}))["code"].AsInt(),
            0);
  EXPECT_EQ(server.GetPlayer().today.miniGameSeconds, 85);
  for (const int seconds : {0, -5, 100000}) {
    EXPECT_EQ(
        Call("webview/report_webview_time", core::Json::Object({{"webview_time", seconds}}))["code"].AsInt(),
        422)
        << seconds;
  }
  EXPECT_EQ(server.GetPlayer().today.miniGameSeconds, 85);
}

}  // namespace
}  // namespace backend
