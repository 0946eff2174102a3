// The guide report: a completed guide is kept for the player and named done by the next login.
#include <string>

#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/Json.h"
#include "tests/backend/ApiClient.h"

namespace backend {
namespace {

const std::string kDevice = "0d5e2c8b1a4f47e9b3c6d7a8f9e0b1c2";

core::Json Report(int userId, int guide) {
  return core::Json::Object({{"user_id", userId}, {"guide_id", guide}});
}

TEST(GuideTest, ACompletedGuideIsDoneAtTheNextLoginAndReportingItTwiceChangesNothing) {
  LocalBackend server;
  tests::ApiClient client(server.Address(), Options().fallbackSecret);
  client.Login(kDevice);

  core::Json reply = client.Call("guide/report_progress", Report(client.UserId(), 101));
  ASSERT_EQ(reply["code"].AsInt(), 0) << reply;
  EXPECT_FALSE(reply["data"]["is_finish_guide"].AsBool());
  reply = client.Call("guide/report_progress", Report(client.UserId(), 101));
  EXPECT_EQ(reply["code"].AsInt(), 0) << reply;
  EXPECT_EQ(client.Login(kDevice)["guide_info"].AsString(), "101:1;201:0");

  reply = client.Call("guide/report_progress", Report(client.UserId(), 201));
  EXPECT_TRUE(reply["data"]["is_finish_guide"].AsBool());
  EXPECT_EQ(client.Login(kDevice)["guide_info"].AsString(), "101:1;201:1");
}

TEST(GuideTest, AnUnknownGuideOrAnotherPlayersIdIsRefused) {
  LocalBackend server;
  tests::ApiClient client(server.Address(), Options().fallbackSecret);
  client.Login(kDevice);
  for (const core::Json& params : {Report(client.UserId(), 102), Report(client.UserId() + 1, 101),
                                   core::Json::Object({{"user_id", client.UserId()}})}) {
    const core::Json reply = client.Call("guide/report_progress", params);
    EXPECT_NE(reply["code"].AsInt(), 0) << params;
    EXPECT_FALSE(reply["msg"].AsString().empty());
  }
  EXPECT_EQ(client.Login(kDevice)["guide_info"].AsString(), "101:0;201:0");
}

}  // namespace
}  // namespace backend
