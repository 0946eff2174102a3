// Requests as the game sends them, damaged: params with one member removed, nulled, mistyped, emptied,
// zeroed, made huge or negative (signed again, so that the params themselves are read), the same unsigned
// afresh, and bodies whose bytes are broken. Each is answered with an envelope; each refusal leaves the
// player's store as it was, and nothing that is accepted leaves a balance or a prop below zero.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "backend/PlayerRecord.h"
#include "backend/Signature.h"
#include "core/Json.h"
#include "core/Record.h"
#include "tests/backend/ApiClient.h"
#include "tests/support/Mutants.h"
#include "tools/changes/FieldChanges.h"

namespace backend {
namespace {

using core::Json;

const std::string kSecret = Options().fallbackSecret;

/// Every signed path of the game with params that it would send, for the player `me`.
std::vector<std::pair<std::string, Json>> Requests(int me) {
  const auto with = [me](std::initializer_list<core::JsonMember> more) {
    Json params = Json::Object({{"user_id", me}});
    for (const core::JsonMember& member : more) params.Set(member.name, member.value);
    return params;
  };
  return {
      {"login/user_level_info", with({})},
      {"invite/config", with({})},
      {"withdrawal/config", with({})},
      {"webview/get_webview_config", with({})},
      {"webview/report_webview_award", with({{"reward_count", 1}})},
      {"webview/report_webview_time", with({{"webview_time", 60}})},
      {"feature/report",
       with({{"report_type", 1}, {"report_params", Json::Object({{"ad_space", 2}, {"revenue", "0.01"}})}})},
      {"user/gps_adid_report", with({{"gps_adid", "gaid-9"}})},
      {"card/collection", with({{"card_id", 1}, {"consume_star_count", -2}})},
      {"level/clear_customs_report",
       with({{"user_level", 1}, {"star_count", 3}, {"eliminate_elements", 12}, {"is_ad", 0}})},
      {"prop/report", with({{"prop_id", 1002}, {"prop_num", -1}})},
      {"user/praise_info", with({})},
      {"user/praise", with({{"is_praise", 1}})},
      {"wheel/get_wheel_config", with({})},
      {"wheel/report_wheel_reward", with({{"draws_num", 1}, {"is_awards", 0}})},
      {"game/roulette_info", with({})},
      {"game/roulette_report", with({{"multiple", 2}})},
      {"balloon/get_balloons_rewards", with({})},
      {"task/daily_task_info", with({})},
      {"task/daily_task_award", with({})},
      {"task/daily_box_award", with({{"stage", 1}})},
      {"invite/user_info", with({{"page", 1}, {"page_size", 10}})},
      {"invite/on_the_way", with({})},
      {"invite/accept_invite", with({{"invite_code", "NOSUCH"}})},
      {"guide/report_progress", with({{"guide_id", 101}})},
  };
}

class RequestMutationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client.Login("0123456789abcdef0123456789abcdef");
    server.EditPlayer([](Player& player) {
      player.stars = 5;
      player.props = {{1002, 1}, {1003, 2}};
    });
  }

  /// The player's store, but the session, which every login renews.
  std::string Store() {
    Json player = core::ToJson(server.GetPlayer());
    player.Remove("session");
    return player.Dump();
  }

  /// Sends the body; a refusal must leave the store as it was, an acceptance no balance below zero.
  void Check(const std::string& path, const std::string& body, const std::string& what) {
    const std::string before = Store();
    const Json reply = client.Send(path, body);
    ASSERT_TRUE(reply["code"].IsNumber()) << what << ": " << reply;
    ++sent;
    if (reply["code"].AsInt() != 0) {
      ++refusals;
      EXPECT_FALSE(reply["msg"].AsString().empty()) << what;
      ASSERT_EQ(Store(), before) << what << " was refused but changed the player";
      return;
    }
    const Player player = server.GetPlayer();
    EXPECT_GE(player.gold, core::Decimal()) << what;
    EXPECT_GE(player.stars, 0) << what;
    for (const auto& [id, count] : player.props) EXPECT_GE(count, 0) << what << ": prop " << id;
  }

  LocalBackend server;
  tests::ApiClient client{server.Address(), kSecret};
  int sent = 0;
  int refusals = 0;
};

TEST_F(RequestMutationTest, ParamsChangedMemberByMemberAreRefusedOrLeaveNothingBelowZero) {
  for (const auto& [path, params] : Requests(client.UserId())) {
    for (const mutate::FieldChange& change : mutate::ChangesOf(params)) {
      Json changed = params;
      ASSERT_TRUE(mutate::Apply(changed, change));
      const std::string what = path + ' ' + change.Describe();
      Check(path, client.SignedBody(changed), what);
      // Changed after signing: refused, unless the change leaves the signed text as it was (a zero that
      // was zero, or a number that turned into its own text, which is refused for its type if read).
      const Json block = tests::PhonePublicBlock();
      if (Signature(block, changed, kSecret) == Signature(block, params, kSecret)) continue;
      Json forged = Json::Parse(client.SignedBody(params));
      forged.At("params") = changed;
      const std::string before = Store();
      const Json reply = client.Send(path, forged.Dump());
      EXPECT_NE(reply["code"].ToText(), "0") << what << " unsigned: " << reply;
      EXPECT_EQ(Store(), before) << what;
    }
  }
  EXPECT_GT(refusals, sent / 2);
}

TEST_F(RequestMutationTest, BrokenBodiesAndPublicBlocksAreRefused) {
  const std::string path = "card/collection";
  const Json params = Requests(client.UserId())[8].second;
  const std::string good = client.SignedBody(params);
  for (const tests::Mutant& mutant : tests::Mutants(good, 9, 140, {"[", "]"}))
    Check(path, mutant.text, mutant.what);
  // The public block's members changed one by one, signed again: whatever it says, the params decide.
  const Json body = Json::Parse(good);
  for (const mutate::FieldChange& change : mutate::ChangesOf(body["public"])) {
    Json block = body["public"];
    ASSERT_TRUE(mutate::Apply(block, change));
    Check(path, Json::Object({{"public", block}, {"params", params}}).Dump(), "public" + change.Describe());
  }
  EXPECT_GT(refusals, 100);
}

TEST_F(RequestMutationTest, AChangedLoginIsRefusedOrLogsADeviceIn) {
  const Json params = Json::Object({{"client_id", "fedcba9876543210fedcba9876543210"}});
  for (const mutate::FieldChange& change : mutate::ChangesOf(params)) {
    Json changed = params;
    ASSERT_TRUE(mutate::Apply(changed, change));
    client.SetToken("");
    const int latest = server.GetPlayer().id;
    const Json reply = client.Call("login/device_login", changed);
    ASSERT_TRUE(reply["code"].IsNumber()) << change.Describe() << ": " << reply;
    if (reply["code"].AsInt() != 0) {
      EXPECT_EQ(server.GetPlayer().id, latest) << change.Describe();
    } else {
      EXPECT_TRUE(reply["data"]["token"].IsString()) << change.Describe();
    }
  }
}

}  // namespace
}  // namespace backend
