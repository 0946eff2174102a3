// A request whose answer is lost after the backend carried it out, sent again as the game's pipeline does:
// with the nonce of its first attempt. The backend answers it as it answered the first and changes nothing
// more, while a new request of the same kind still meets the path's own rules.
#include <functional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>

#include "backend/Envelope.h"
#include "backend/LocalBackend.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "tests/backend/ApiClient.h"
#include "tests/backend/Http.h"

namespace backend {
namespace {

using core::Decimal;
using core::Json;

// One kind of request whose answer gets lost. The params leave out user_id, which is known only
// after the login. `arrange` may stay empty when a new player can already make the request, and
// `newOneCode` tells requests that can be repeated at once from those that are then no longer due.
struct Resend {
  std::string name;
  std::string path;
  Json params;
  /// Makes the request due.
  std::function<void(Player&)> arrange;
  /// What the request changes, as a number.
  std::function<Decimal(const Player&)> measure;
  /// How much one run of the request changes it.
  Decimal change;
  /// What a new request of the same kind answers afterwards.
  int newOneCode = kAccepted;
};

// GoogleTest finds this overload through the namespace of Resend and prints the case's name in its
// messages; without it, it would print the raw bytes of the struct.
void PrintTo(const Resend& resend, std::ostream* out) {
  *out << resend.name;
}

Decimal Gold(const Player& player) {
  return player.gold;
}

// The amount is spliced into the JSON text, so it has to be written as a JSON number: "10" becomes
// "num":10. Both kinds of withdrawal use this order, and user_id is added to it later.
Json Order(const std::string& amount) {
  return Json::Object({{"payout_type", kPix},
                       {"name", "Ana Souza"},
                       {"phone", "11987654321"},
                       {"email", "ana@example.com"},
                       {"account_type", kCpfAccount},
                       {"account", "12345678909"},
                       {"cpf_id", "12345678909"},
                       {"is_lucky", 0},
                       {"amount", Json::Parse(R"({"id":10001,"num":)" + amount + R"(,"type":1})")}});
}

class ResendsTest : public ::testing::TestWithParam<Resend> {
 protected:
  void SetUp() override { client.Login("resending"); }

  // Works on a copy, because the table of cases is built before there is a server or a player
  // whose id could be filled in.
  Json Params() {
    Json params = GetParam().params;
    params.Set("user_id", client.UserId());
    return params;
  }
  // Reads the stored player directly instead of through a request, so measuring cannot itself
  // change what is measured.
  Decimal Measure() { return GetParam().measure(server.GetPlayer()); }

  // The sum of seconds still fits an int, but its product with 1000 does not, so the LL suffix is
  // needed for the multiplication to run in 64 bits. The start lies at noon UTC, well away from a
  // change of day that would reset the daily counts.
  core::SteppedClock clock{(1767225600 + 12 * 3600) * 1000LL};
  LocalBackend server{{.clock = &clock, .seed = 3}};
  tests::ApiClient client{server.Address(), Options().fallbackSecret};
};

// Runs through four sends: one whose answer is lost, two resends of the same body, and a new
// request with the same params. The measure may move on the first and, if the path allows it, on
// the last, but never on the resends.
TEST_P(ResendsTest, AResendOfARequestWhoseAnswerWasLostIsAnsweredAlikeAndCarriedOutOnce) {
  const Resend& resend = GetParam();
  // Calling an empty std::function throws, so a case without an arrangement skips this step. The
  // measure is first taken after it, so that `change` covers the request alone.
  if (resend.arrange) server.EditPlayer(resend.arrange);
  const Decimal before = Measure();

  // Has to be set before the request goes out. The count of 1 spoils one answer, so the resend
  // below gets through.
  server.LoseReply(resend.path, 1);
  // Signed once and kept: the resends must carry the very same bytes, since signing again would
  // give the request a new nonce and make it a new request.
  const std::string body = client.SignedBody(Params());
  // Fetched directly because the HTTP status is of interest here. The headers, the player's token
  // among them, therefore have to be given by hand.
  const tests::Fetched lost =
      tests::Fetch(server.Address() + "/" + resend.path,
                   {.method = "POST",
                    .body = body,
                    .headers = {{"Content-Type", "application/json"}, {"authorization", client.Token()}}});
  ASSERT_EQ(lost.status, 500);
  // A 500 alone does not show whether the request ran. Without this check, a backend that failed
  // before doing the work and did it on the resend would pass as well.
  ASSERT_EQ(Measure(), before + resend.change) << "carried out before its answer was lost";

  const Json again = client.Send(resend.path, body);
  ASSERT_EQ(again["code"].AsInt(), kAccepted) << again;
  EXPECT_FALSE(again["data"].IsNull());
  EXPECT_EQ(Measure(), before + resend.change) << "and not a second time";
  // Compared with the second answer, as the first one never arrived.
  EXPECT_EQ(client.Send(resend.path, body)["data"], again["data"]) << "however often it comes";

  // The same params in a new request are a new request.
  const Json next = client.Call(resend.path, Params());
  EXPECT_EQ(next["code"].AsInt(), resend.newOneCode) << next;
  // An accepted new request must move the measure again, but not necessarily by the same amount:
  // the next balloon may hold other gold than the 40 arranged for the first.
  if (resend.newOneCode == kAccepted) {
    EXPECT_NE(Measure(), before + resend.change);
  }
}

// Each arrangement makes the first request due and, where a new one is to be accepted, leaves
// enough for it. The gold order of 10 takes 100000, so 300000 pays for both runs and ends at
// 100000; the five stars go to 3 and then to 1; the invitation balance of 20 goes to 15 and then
// to 10. Cases with kNotDue use up their one chance: after the arranged wins have paid out 300, a
// new report finds nothing due. The last argument names the tests after the cases, so the names
// must be unique and fit for an identifier.
INSTANTIATE_TEST_SUITE_P(
    Claims, ResendsTest,
    ::testing::Values(Resend{.name = "Balloon",
                             .path = "balloon/get_balloons_rewards",
                             .params = Json::Object(),
                             .arrange = [](Player& p) { p.nextBalloonGold = 40; },
                             .measure = Gold,
                             .change = Decimal(40)},
                      Resend{.name = "BigReward",
                             .path = "game/roulette_report",
                             .params = Json::Object({{"multiple", 3}}),
                             .arrange = [](Player& p) { p.today.wins = 2; },
                             .measure = Gold,
                             .change = Decimal(300),
                             .newOneCode = kNotDue},
                      Resend{.name = "TaskStars",
                             .path = "task/daily_task_award",
                             .params = Json::Object(),
                             .arrange = [](Player& p) { p.today.spins = 1; },
                             .measure = [](const Player& p) { return Decimal(p.today.taskStars); },
                             .change = Decimal(5),
                             .newOneCode = kNotDue},
                      Resend{.name = "TaskChest",
                             .path = "task/daily_box_award",
                             .params = Json::Object({{"stage", 1}}),
                             .arrange = [](Player& p) { p.today.taskStars = 5; },
                             .measure = Gold,
                             .change = Decimal(100),
                             .newOneCode = kNotDue},
                      Resend{.name = "MiniGameTurn",
                             .path = "webview/report_webview_award",
                             .params = Json::Object({{"reward_count", 1}}),
                             .measure = Gold,
                             .change = Decimal(200),
                             .newOneCode = kNotDue},
                      Resend{.name = "MiniGameTime",
                             .path = "webview/report_webview_time",
                             .params = Json::Object({{"webview_time", 30}}),
                             .measure = [](const Player& p) { return Decimal(p.today.miniGameSeconds); },
                             .change = Decimal(30)},
                      Resend{.name = "ColouringStars",
                             .path = "card/collection",
                             .params = Json::Object({{"card_id", 1}, {"consume_star_count", -2}}),
                             .arrange = [](Player& p) { p.stars = 5; },
                             .measure = [](const Player& p) { return Decimal(p.stars); },
                             .change = Decimal(-2)},
                      Resend{.name = "PropsFromAnAd",
                             .path = "prop/report",
                             .params = Json::Object({{"prop_id", kHintProp}, {"prop_num", 2}}),
                             .measure =
                                 [](const Player& p) {
                                   // A player without an entry for this prop counts as holding
                                   // none. `at` would throw for a missing key, and `operator[]`
                                   // cannot be used on a const map.
                                   return Decimal(p.props.contains(kHintProp) ? p.props.at(kHintProp) : 0);
                                 },
                             .change = Decimal(2)},
                      Resend{.name = "GoldOrder",
                             .path = "withdrawal/create_order",
                             .params = Order("10"),
                             .arrange = [](Player& p) { p.gold = 300000; },
                             .measure = Gold,
                             .change = Decimal(-100000)},
                      Resend{.name = "InvitationOrder",
                             .path = "invite/withdrawal_create_order",
                             .params = Order("5"),
                             .arrange = [](Player& p) { p.inviteBalance = 20; },
                             .measure = [](const Player& p) { return p.inviteBalance; },
                             .change = Decimal(-5)}),
    [](const ::testing::TestParamInfo<Resend>& info) { return info.param.name; });

// The invitation touches two players: the inviter is credited and told once.
TEST(InvitationResendTest, AResentInvitationCodeBindsAndCreditsOnce) {
  core::SteppedClock clock{(1767225600 + 12 * 3600) * 1000LL};
  LocalBackend server{{.clock = &clock}};
  tests::ApiClient guest{server.Address(), Options().fallbackSecret};
  guest.Login("guest");
  // This is a copy from before the invitation. It serves for the id and the code, and the checks
  // below fetch the inviter again by id to see what changed.
  const Player inviter = server.AddPlayer();
  const Json params = Json::Object({{"user_id", guest.UserId()}, {"invite_code", inviter.inviteCode}});

  server.LoseReply("invite/accept_invite", 1);
  const std::string body = guest.SignedBody(params);
  ASSERT_EQ(
      tests::Fetch(server.Address() + "/invite/accept_invite",
                   {.method = "POST",
                    .body = body,
                    .headers = {{"Content-Type", "application/json"}, {"authorization", guest.Token()}}})
          .status,
      500);
  const Json again = guest.Send("invite/accept_invite", body);
  EXPECT_EQ(again["code"].AsInt(), kAccepted) << again;
  // One credit is worth 1, so a resend that was carried out again would show 2 here or a second
  // friend below.
  EXPECT_EQ(server.GetPlayer(inviter.id).inviteBalance, Decimal(1));
  EXPECT_EQ(server.GetPlayer(inviter.id).friends.size(), 1u);
  EXPECT_EQ(server.GetPlayer(guest.UserId()).invitedBy, inviter.id);
  // Signed afresh, this is no resend, so the path's own rule meets it: the guest is already bound
  // to an inviter.
  EXPECT_EQ(guest.Call("invite/accept_invite", params)["code"].AsInt(), kNotDue)
      << "a player enters one code";
}

}  // namespace
}  // namespace backend
