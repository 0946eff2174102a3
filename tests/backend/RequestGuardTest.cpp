/*
 * Sends one card request in many spoiled forms and expects each to be refused with its own code
 * and without effect on the player. The codes tell the reasons apart: 400 for a body that cannot
 * be read, 401 for the token, 403 for the signature, 422 for params that are signed correctly but
 * not acceptable. Each case works on its own copy of the logged-in client, and the unspoiled
 * request at the end shows that nothing else stood in the way. A second test applies the same
 * checks to logins.
 */
#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/Json.h"
#include "tests/backend/ApiClient.h"

namespace backend {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;

const std::string kSecret = Options().fallbackSecret;

class RequestGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client.Login("device-1");
    server.EditPlayer([](Player& player) { player.stars = 5; });
  }

  // A negative count spends stars. With the five held, -2 leaves three and moves the card's
  // progress from 0 to 2.
  core::Json SpendTwo(int userId) const {
    return core::Json::Object({{"user_id", userId}, {"card_id", 1}, {"consume_star_count", -2}});
  }

  LocalBackend server;
  tests::ApiClient client{server.Address(), kSecret};
};

TEST_F(RequestGuardTest, AWrongTokenSignatureOrBodyIsRefusedAndChangesNothing) {
  const std::string path = "card/collection";
  const int me = client.UserId();
  struct Case {
    const char* what;
    int code;
    std::function<core::Json(tests::ApiClient&)> send;
  };
  const Case cases[] = {
      {"no token", 401,
       [&](tests::ApiClient& c) {
         c.SetToken("");
         return c.Call(path, SpendTwo(me));
       }},
      {"an unknown token", 401,
       [&](tests::ApiClient& c) {
         c.SetToken(std::string(48, 'a'));
         return c.Call(path, SpendTwo(me));
       }},
      {"another secret", 403,
       [&](tests::ApiClient& c) {
         c.SetSecret("not-the-secret");
         return c.Call(path, SpendTwo(me));
       }},
      {"params changed after signing", 403,
       [&](tests::ApiClient& c) {
         // The signature in the body was made for -2. The new value -1 would be affordable, so the
         // signature alone can be the reason for the refusal.
         std::string body = c.SignedBody(SpendTwo(me));
         body.replace(body.find("-2"), 2, "-1");
         return c.Send(path, body);
       }},
      {"no JSON", 400, [&](tests::ApiClient& c) { return c.Send(path, "{\"public\":"); }},
      {"no public block", 400, [&](tests::ApiClient& c) { return c.Send(path, R"({"params":{}})"); }},
      {"a text for a number", 422,
       [&](tests::ApiClient& c) {
         return c.Call(path,
                       core::Json::Object({{"user_id", me}, {"card_id", 1}, {"consume_star_count", "-2"}}));
       }},
      {"someone else's id", 422, [&](tests::ApiClient& c) { return c.Call(path, SpendTwo(me + 1)); }},
      {"more stars than held", 422,
       [&](tests::ApiClient& c) {
         return c.Call(path,
                       core::Json::Object({{"user_id", me}, {"card_id", 1}, {"consume_star_count", -6}}));
       }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, or an emptied token or changed secret would carry over into the
    // cases that follow.
    tests::ApiClient sender = client;
    const core::Json reply = c.send(sender);
    EXPECT_EQ(reply["code"].AsInt(), c.code) << c.what;
    EXPECT_TRUE(reply["data"].IsNull()) << c.what;
    EXPECT_THAT(reply["msg"].AsString(), Not(IsEmpty())) << c.what;
    EXPECT_EQ(server.GetPlayer().stars, 5) << c.what;
    EXPECT_EQ(server.GetPlayer().cardProgress, 0) << c.what;
  }

  // The untouched client succeeds with the same params, so the refusals above came from the damage
  // and not from the request itself.
  const core::Json accepted = client.Call(path, SpendTwo(me));
  EXPECT_EQ(accepted["code"].AsInt(), 0) << accepted;
  EXPECT_EQ(server.GetPlayer().stars, 3);
  EXPECT_EQ(server.GetPlayer().cardProgress, 2);
}

TEST_F(RequestGuardTest, ANewLoginEndsTheOldTokenAndABadLoginMakesNoPlayer) {
  // The copy keeps the token of the first login, which the next login of the same device replaces.
  tests::ApiClient old = client;
  client.Login("device-1");
  EXPECT_EQ(
      old.Call("login/user_level_info", core::Json::Object({{"user_id", old.UserId()}}))["code"].AsInt(),
      401);

  // A login is not yet covered by a token, so the signature is what refuses it.
  tests::ApiClient stranger(server.Address(), "guessed");
  const core::Json refused =
      stranger.Call("login/device_login", core::Json::Object({{"client_id", "device-2"}}));
  EXPECT_EQ(refused["code"].AsInt(), 403);
  const core::Json empty = client.Call("login/device_login", core::Json::Object({{"client_id", ""}}));
  EXPECT_EQ(empty["code"].AsInt(), 422);
  const int made = client.Login("device-2")["user_id"].AsInt();
  // Ids are given out in sequence. Had either refused login made a player, this one would be two
  // or more above the first.
  EXPECT_EQ(made, old.UserId() + 1);
}

}  // namespace
}  // namespace backend
