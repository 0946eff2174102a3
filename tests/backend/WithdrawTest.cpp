// Cash-out on the local backend: orders through each method for both balances, the refusals, the debit and
// the record that land together, the review that pays or fails an order, the records, and the lucky offer.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "backend/Envelope.h"
#include "backend/LocalBackend.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "tests/backend/ApiClient.h"
#include "tests/backend/Http.h"
#include "tests/backend/support/SocketClient.h"

namespace backend {
namespace {

using ::testing::ElementsAre;

constexpr const char* kOrder = "withdrawal/create_order";
constexpr const char* kInviteOrder = "invite/withdrawal_create_order";
constexpr const char* kRecords = "withdrawal/query_order";
constexpr const char* kInviteRecords = "invite/withdrawal_query_order";
constexpr const char* kLucky = "withdrawal/lucky";
constexpr int kReviewSeconds = 120;

struct OrderFields {
  int method = kPix;
  std::string name = "Ana Souza";
  std::string phone = "11987654321";
  std::string email = "ana@example.com";
  int accountType = kCpfAccount;
  std::string account = "12345678909";
  std::string cpf = "12345678909";
  int isLucky = 0;
  std::string amount = "10";
};

class WithdrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player.Login("cashing-out");
    server.EditPlayer([](Player& p) {
      p.gold = 300000;
      p.inviteBalance = 20;
    });
  }

  core::Json Call(const std::string& path, core::Json params = core::Json::Object()) {
    params.Set("user_id", player.UserId());
    return player.Call(path, params);
  }

  /// An order's params in the order the game sends them.
  core::Json Order(const OrderFields& f) {
    return core::Json::Object(
        {{"user_id", player.UserId()},
         {"payout_type", f.method},
         {"name", f.name},
         {"phone", f.phone},
         {"email", f.email},
         {"account_type", f.accountType},
         {"account", f.account},
         {"cpf_id", f.cpf},
         {"is_lucky", f.isLucky},
         {"amount", core::Json::Parse(R"({"id":10001,"num":)" + f.amount + R"(,"type":1})")}});
  }

  core::Json Records(const char* path = kRecords) {
    const core::Json reply = Call(path, core::Json::Object({{"page", "1"}, {"page_size", "10"}}));
    EXPECT_EQ(reply["code"].AsInt(), 0) << reply;
    return reply["data"];
  }

  core::SteppedClock clock{1767225600000 + 12 * 3600 * 1000};
  LocalBackend server{{.clock = &clock}};
  tests::ApiClient player{server.Address(), Options().fallbackSecret};
};

TEST_F(WithdrawTest, AnOrderThroughEachMethodDebitsItsTierAndIsRecordedInReview) {
  const struct {
    const char* path;
    OrderFields order;
    int price;
    std::string wealth;
  } cases[] = {
      {kOrder, {.method = kPix, .accountType = kCpfAccount, .amount = "0.1"}, 1000, "299000"},
      {kOrder,
       {.method = kPix, .accountType = kPhoneAccount, .account = "11987654321", .amount = "10"},
       100000,
       "199000"},
      // PayPal asks for no KYC: the game sends it empty, and the account as the CPF.
      {kOrder,
       {.method = kPayPal,
        .name = "",
        .phone = "",
        .email = "",
        .accountType = kEmailAccount,
        .account = "ana@example.com",
        .cpf = "ana@example.com",
        .amount = "10"},
       100000,
       "99000"},
      {kInviteOrder,
       {.method = kPagbank, .accountType = kEmailAccount, .account = "ana@example.com", .amount = "10"},
       10,
       "10"},
      {kInviteOrder,
       {.method = kPix, .accountType = kEmailAccount, .account = "ana@example.com", .amount = "5"},
       5,
       "5"},
  };
  for (const auto& c : cases) {
    const Player before = server.GetPlayer();
    const core::Json reply = player.Call(c.path, Order(c.order));
    ASSERT_EQ(reply["code"].AsInt(), 0) << reply;
    EXPECT_THAT(tests::MemberNames(reply["data"]), ElementsAre("custom_code", "pay_id", "user_wealth"));
    EXPECT_EQ(reply["data"]["user_wealth"]["num"].ToText(), c.wealth) << c.path << " " << c.order.method;
    const Player after = server.GetPlayer();
    ASSERT_EQ(after.orders.size(), before.orders.size() + 1);
    const backend::Order& order = after.orders.back();
    EXPECT_EQ(order.method, c.order.method);
    EXPECT_EQ(order.price, c.price);
    EXPECT_EQ(order.amount, core::Decimal(c.order.amount));
    EXPECT_EQ(order.status, OrderStatus::InReview);
    EXPECT_EQ(order.wallet, c.path == std::string(kOrder) ? Wallet::Gold : Wallet::Invitation);
    EXPECT_EQ(order.kyc.has_value(), c.order.method != kPayPal);
    const bool isGold = order.wallet == Wallet::Gold;
    EXPECT_EQ(isGold ? after.gold : after.inviteBalance, core::Decimal(c.wealth));
    EXPECT_EQ(isGold ? after.inviteBalance : after.gold, isGold ? before.inviteBalance : before.gold);
  }

  const core::Json gold = Records();
  ASSERT_EQ(gold.Size(), 3u) << gold;
  EXPECT_EQ(gold[0]["payout_type"].AsString(), "PayPal");
  EXPECT_EQ(gold[1].Dump(),
            R"({"account":"11987654321","amount":{"id":10001,"num":10,"type":1},"currency_type":"R$",)"
            R"("failure_reason":3,"payment_time":"2026-01-01 12:00","payout_type":"PIX","status":78,)"
            R"("custom_code":"GL00000002"})");
  EXPECT_EQ(gold[2]["account"].AsString(), "12345678909") << "a CPF key shows the CPF";
  EXPECT_EQ(Records(kInviteRecords).Size(), 2u);
}

TEST_F(WithdrawTest, ARefusedOrderChangesNeitherTheBalanceNorTheRecords) {
  const struct {
    const char* why;
    OrderFields order;
    int code;
  } cases[] = {
      {"no such method", {.method = 31}, kWrongParams},
      {"a type the method does not offer", {.method = kPayPal, .accountType = kCpfAccount}, kWrongParams},
      {"an empty account", {.account = ""}, kWrongParams},
      {"no CPF", {.cpf = ""}, kWrongParams},
      {"no KYC for a method that needs it", {.name = ""}, kWrongParams},
      {"an amount that no tier of the method pays", {.amount = "0.2"}, kWrongParams},
      {"a tier of another method",
       {.method = kPagbank, .accountType = kEmailAccount, .account = "ana@example.com", .amount = "0.1"},
       kWrongParams},
      {"more than the balance", {.amount = "50"}, kNotDue},
      {"a lucky order with no offer", {.isLucky = 1, .amount = "1"}, kNotDue},
  };
  const Player before = server.GetPlayer();
  for (const auto& c : cases) {
    const core::Json reply = player.Call(kOrder, Order(c.order));
    EXPECT_EQ(reply["code"].AsInt(), c.code) << c.why << ": " << reply;
    EXPECT_FALSE(reply["msg"].AsString().empty()) << c.why;
    EXPECT_TRUE(reply["data"].IsNull()) << c.why;
  }
  const Player after = server.GetPlayer();
  EXPECT_EQ(after.gold, before.gold);
  EXPECT_EQ(after.inviteBalance, before.inviteBalance);
  EXPECT_TRUE(after.orders.empty());
  EXPECT_EQ(after.lastOrderId, before.lastOrderId);
  EXPECT_EQ(Records().Size(), 0u);

  // Corrected, the same order goes through.
  EXPECT_EQ(player.Call(kOrder, Order({}))["code"].AsInt(), 0);
  EXPECT_EQ(server.GetPlayer().gold, core::Decimal(200000));
}

TEST_F(WithdrawTest, AnOrderWhoseReplyIsLostIsCarriedOutWholeAndItsResendIsTheSameOrder) {
  server.LoseReply(kOrder, 1);
  const std::string body = player.SignedBody(Order({}));
  const tests::Fetched lost =
      tests::Fetch(server.Address() + "/" + kOrder,
                   {.method = "POST",
                    .body = body,
                    .headers = {{"Content-Type", "application/json"}, {"authorization", player.Token()}}});
  EXPECT_EQ(lost.status, 500);
  Player after = server.GetPlayer();
  EXPECT_EQ(after.gold, core::Decimal(200000));
  ASSERT_EQ(after.orders.size(), 1u);

  // The pipeline sends it again with its first nonce: the operator sees the one order, and its code.
  const core::Json resent = player.Send(kOrder, body);
  ASSERT_EQ(resent["code"].AsInt(), 0) << resent;
  EXPECT_EQ(resent["data"]["custom_code"].AsString(), Records()[0]["custom_code"].AsString());
  after = server.GetPlayer();
  EXPECT_EQ(after.gold, core::Decimal(200000));
  EXPECT_EQ(after.orders.size(), 1u);
}

TEST_F(WithdrawTest, TheReviewPaysAGoodAccountAndConfirmsItAndFailsABadOneGivingThePriceBack) {
  tests::SocketClient socket(server.Port());
  socket.Send(core::Json::Object({{"type", 1000},
                                  {"user_id", player.UserId()},
                                  {"data", core::Json::Object({{"android_id", "a1"}})},
                                  {"token", player.Token()}})
                  .Dump());
  ASSERT_TRUE(socket.Receive());  // the secret
  server.EditPlayer([](Player& p) { p.gold = 200000; });

  ASSERT_EQ(
      player.Call(kOrder, Order({.accountType = kPhoneAccount, .account = "11987654321"}))["code"].AsInt(),
      0);
  ASSERT_EQ(player
                .Call(kOrder, Order({.method = kPayPal,
                                     .name = "",
                                     .phone = "",
                                     .email = "",
                                     .accountType = kEmailAccount,
                                     .account = "ana.example.com",
                                     .cpf = "ana.example.com"}))["code"]
                .AsInt(),
            0);
  EXPECT_EQ(server.GetPlayer().gold, core::Decimal(0));

  server.AdvanceTime(kReviewSeconds - 1);
  ASSERT_EQ(player.Call(kOrder, Order({.amount = "0.1"}))["code"].AsInt(), kNotDue) << "nothing is back yet";
  server.AdvanceTime(1);
  const core::Json records = Records();
  ASSERT_EQ(records.Size(), 2u);
  EXPECT_EQ(records[0]["status"].AsInt(), static_cast<int>(OrderStatus::Failed));
  EXPECT_EQ(records[0]["failure_reason"].AsInt(), static_cast<int>(FailureReason::InvalidAccount));
  EXPECT_EQ(records[1]["status"].AsInt(), static_cast<int>(OrderStatus::Paid));
  EXPECT_EQ(records[1]["failure_reason"].AsInt(), 0);
  EXPECT_EQ(server.GetPlayer().gold, core::Decimal(100000));
  const auto push = socket.Receive();
  ASSERT_TRUE(push);
  EXPECT_EQ(core::Json::Parse(*push)["data"].Dump(),
            R"({"extra_params":{"award_amount":100000},"notify_type":1})");

  const core::Json config = Call("withdrawal/config")["data"];
  EXPECT_EQ(config["confirm_account"].Dump(),
            R"({"pagbank":null,"paypal":null,"eth":null,)"
            R"("pix":{"account_type":61,"account":"11987654321","cpf_id":"12345678909"},)"
            R"("kyc":{"name":"Ana Souza","phone":"11987654321","email":"ana@example.com"}})");
  EXPECT_EQ(config["checked_payout_type"].AsInt(), kPayPal) << "the latest order's method";

  // A new order stays in review beside them; a week later none is listed.
  ASSERT_EQ(player.Call(kOrder, Order({.amount = "0.1"}))["code"].AsInt(), 0);
  const core::Json three = Records();
  ASSERT_EQ(three.Size(), 3u);
  EXPECT_EQ(three[0]["status"].AsInt(), static_cast<int>(OrderStatus::InReview));
  server.AdvanceTime(7 * 86400 + 1);
  EXPECT_EQ(Records().Size(), 0u);
  EXPECT_EQ(Records(kInviteRecords).Size(), 0u);
}

TEST_F(WithdrawTest, TheRecordQueryPagesAndRefusesABadPage) {
  for (const std::string amount : {"0.1", "0.1", "0.1"}) {
    ASSERT_EQ(player.Call(kOrder, Order({.amount = amount}))["code"].AsInt(), 0);
  }
  const core::Json second = Call(kRecords, core::Json::Object({{"page", "2"}, {"page_size", "2"}}));
  ASSERT_EQ(second["data"].Size(), 1u);
  EXPECT_EQ(second["data"][0]["custom_code"].AsString(), "GL00000001");
  EXPECT_EQ(Call(kRecords, core::Json::Object({{"page", 1}, {"page_size", 2}}))["data"].Size(), 2u);
  for (const char* page : {"0", "x", ""}) {
    EXPECT_EQ(Call(kRecords, core::Json::Object({{"page", page}, {"page_size", "10"}}))["code"].AsInt(),
              kWrongParams)
        << page;
  }
}

TEST_F(WithdrawTest, TheLuckyOfferIsRedeemedOnceBothVideosAreWatchedAndCostsNoGold) {
  const core::Json off = Call(kLucky, core::Json::Object({{"ad_space", -1}}));
  ASSERT_EQ(off["code"].AsInt(), 0) << off;
  EXPECT_EQ(off["data"].Dump(),
            R"({"ad_space_done":[],"is_done_all_ad":false,"is_false_withdrawal":false,)"
            R"("is_pop_lucky_withdrawal":false,"payout_type":0,"withdraw_config":[],"remaining_time":0})");
  EXPECT_EQ(Call(kLucky, core::Json::Object({{"ad_space", 1008}}))["code"].AsInt(), kNotDue);

  server.OfferLuckyWithdraw();
  const core::Json on = Call(kLucky, core::Json::Object({{"ad_space", -1}}))["data"];
  EXPECT_TRUE(on["is_pop_lucky_withdrawal"].AsBool());
  EXPECT_EQ(on["payout_type"].AsInt(), kPix);
  EXPECT_EQ(on["remaining_time"].AsInt(), 12 * 3600) << "it lasts until the day ends";
  EXPECT_EQ(on["withdraw_config"][0]["level_infos"][0]["amount"]["num"].ToText(), "1");
  EXPECT_EQ(Call(kLucky, core::Json::Object({{"ad_space", 1010}}))["code"].AsInt(), kWrongParams);

  const core::Json first = Call(kLucky, core::Json::Object({{"ad_space", 1008}}))["data"];
  EXPECT_EQ(first["ad_space_done"].Dump(), "[1008]");
  EXPECT_FALSE(first["is_done_all_ad"].AsBool());
  EXPECT_EQ(Call(kLucky, core::Json::Object({{"ad_space", 1008}}))["data"]["ad_space_done"].Dump(), "[1008]");
  EXPECT_EQ(player.Call(kOrder, Order({.isLucky = 1, .amount = "1"}))["code"].AsInt(), kNotDue)
      << "one video is not enough";

  const core::Json both = Call(kLucky, core::Json::Object({{"ad_space", 1009}}))["data"];
  EXPECT_EQ(both["ad_space_done"].Dump(), "[1008,1009]");
  EXPECT_TRUE(both["is_done_all_ad"].AsBool());
  // Tier 1 of the normal PIX pays 0.1: a lucky order must carry the offer's own amount.
  EXPECT_EQ(player.Call(kOrder, Order({.isLucky = 1, .amount = "0.1"}))["code"].AsInt(), kWrongParams);
  EXPECT_EQ(player
                .Call(kOrder, Order({.method = kPayPal,
                                     .accountType = kEmailAccount,
                                     .account = "ana@example.com",
                                     .isLucky = 1,
                                     .amount = "1"}))["code"]
                .AsInt(),
            kWrongParams);
  EXPECT_EQ(player.Call(kInviteOrder, Order({.isLucky = 1, .amount = "1"}))["code"].AsInt(), kWrongParams);

  const core::Json redeemed = player.Call(kOrder, Order({.isLucky = 1, .amount = "1"}));
  ASSERT_EQ(redeemed["code"].AsInt(), 0) << redeemed;
  EXPECT_EQ(redeemed["data"]["user_wealth"]["num"].ToText(), "300000");
  const Player after = server.GetPlayer();
  EXPECT_EQ(after.orders.back().price, 0);
  EXPECT_EQ(after.orders.back().amount, core::Decimal(1));
  EXPECT_FALSE(
      Call(kLucky, core::Json::Object({{"ad_space", -1}}))["data"]["is_pop_lucky_withdrawal"].AsBool());
  EXPECT_EQ(player.Call(kOrder, Order({.isLucky = 1, .amount = "1"}))["code"].AsInt(), kNotDue) << "once";

  // The next offer is a second chance, and its videos are watched anew.
  EXPECT_FALSE(on["is_false_withdrawal"].AsBool());
  server.OfferLuckyWithdraw();
  const core::Json again = Call(kLucky, core::Json::Object({{"ad_space", -1}}))["data"];
  EXPECT_TRUE(again["is_false_withdrawal"].AsBool());
  EXPECT_EQ(again["ad_space_done"].Dump(), "[]");
}

}  // namespace
}  // namespace backend
