// The rating prompt: due from the fourth level, asked until the player answers, and never after.
#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/Json.h"
#include "tests/backend/ApiClient.h"

namespace backend {
namespace {

class PraiseTest : public ::testing::Test {
 protected:
  void SetUp() override { client.Login("device-1"); }

  // Takes the params by value and adds the logged-in player's id, so a test names just the members
  // it is about and its own object stays as it was.
  core::Json Call(const char* path, core::Json params = core::Json::Object()) {
    params.Set("user_id", client.UserId());
    return client.Call(path, params);
  }
  int PopUps() {
    const core::Json reply = Call("user/praise_info");
    EXPECT_EQ(reply["code"].AsInt(), 0) << reply;
    return reply["data"]["is_pop_ups"].AsInt();
  }

  LocalBackend server;
  tests::ApiClient client{server.Address(), Options().fallbackSecret};
};

TEST_F(PraiseTest, ThePromptIsDueFromTheFourthLevelUntilThePlayerAnswers) {
  EXPECT_EQ(PopUps(), 0);
  server.EditPlayer([](Player& player) { player.level = 4; });
  EXPECT_EQ(PopUps(), 1);
  // Asked a second time on purpose: reading the prompt must not use it up, since an answer alone
  // ends it.
  EXPECT_EQ(PopUps(), 1);

  // A praise of 0 is an answer as well, so it marks the player as rated just as 1 would.
  EXPECT_EQ(Call("user/praise", core::Json::Object({{"is_praise", 0}}))["code"].AsInt(), 0);
  EXPECT_TRUE(server.GetPlayer().rated);
  EXPECT_EQ(PopUps(), 0);
  server.EditPlayer([](Player& player) { player.level = 9; });
  EXPECT_EQ(PopUps(), 0);
}

TEST_F(PraiseTest, APraiseOtherThanZeroOrOneIsRefusedAndChangesNothing) {
  server.EditPlayer([](Player& player) { player.level = 5; });
  // The null entry stands for a request without the member: the loop leaves is_praise out for it.
  // The others are a number out of range and a text in place of a number.
  for (const core::Json& praise : {core::Json(2), core::Json("1"), core::Json()}) {
    core::Json params = core::Json::Object();
    if (!praise.IsNull()) params.Set("is_praise", praise);
    EXPECT_NE(Call("user/praise", params)["code"].AsInt(), 0) << praise;
  }
  EXPECT_FALSE(server.GetPlayer().rated);
  EXPECT_EQ(PopUps(), 1);
}

}  // namespace
}  // namespace backend
