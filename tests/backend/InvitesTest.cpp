#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "backend/Envelope.h"
#include "backend/LocalBackend.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "tests/backend/ApiClient.h"
#include "tests/backend/support/SocketClient.h"

namespace backend {
namespace {

using ::testing::ElementsAre;

class InvitesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    inviter.Login("inviter");
    guest.Login("guest");
  }

  static core::Json Call(tests::ApiClient& who, const std::string& path,
                         core::Json params = core::Json::Object()) {
    params.Set("user_id", who.UserId());
    return who.Call(path, params);
  }

  core::Json Bind(const std::string& code) {
    return Call(guest, "invite/accept_invite", core::Json::Object({{"invite_code", code}}));
  }

  core::Json UserInfo() {
    const core::Json reply = Call(inviter, "invite/user_info");
    EXPECT_EQ(reply["code"].AsInt(), 0) << reply;
    return reply["data"];
  }

  std::string InviterCode() { return server.GetPlayer(inviter.UserId()).inviteCode; }

  core::SteppedClock clock{1767225600000 + 12 * 3600 * 1000};
  LocalBackend server{{.clock = &clock}};
  tests::ApiClient inviter{server.Address(), Options().fallbackSecret};
  tests::ApiClient guest{server.Address(), Options().fallbackSecret};
};

TEST_F(InvitesTest, AFriendsCodeCreditsTheInviterOnceAndPushesTheAmount) {
  tests::SocketClient socket(server.Port());
  socket.Send(core::Json::Object({{"type", 1000},
                                  {"user_id", inviter.UserId()},
                                  {"data", core::Json::Object({{"android_id", "a1"}})},
                                  {"token", inviter.Token()}})
                  .Dump());
  ASSERT_TRUE(socket.Receive());  // the secret

  std::string code = InviterCode();
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const core::Json bound = Bind(code);
  ASSERT_EQ(bound["code"].AsInt(), 0) << bound;
  const std::optional<std::string> push = socket.Receive();
  ASSERT_TRUE(push);
  EXPECT_EQ(core::Json::Parse(*push)["data"].Dump(), R"({"extra_params":{"banknote":1},"notify_type":3})");
  EXPECT_EQ(server.GetPlayer(inviter.UserId()).inviteBalance, core::Decimal(1));
  EXPECT_EQ(server.GetPlayer(guest.UserId()).invitedBy, inviter.UserId());

  EXPECT_EQ(Bind(InviterCode())["code"].AsInt(), kNotDue) << "a player enters one code";
  EXPECT_EQ(server.GetPlayer(inviter.UserId()).inviteBalance, core::Decimal(1));
}

TEST_F(InvitesTest, WrongCodesAreRefusedWithoutChange) {
  const std::string own = server.GetPlayer(guest.UserId()).inviteCode;
  const struct {
    std::string code;
    int expected;
  } cases[] = {{own, kNotDue}, {"ZZZZZZZ", kNotDue}, {"ABC123", kWrongParams}, {"ABCDEFGH", kWrongParams}};
  for (const auto& c : cases) {
    const core::Json reply = Bind(c.code);
    EXPECT_EQ(reply["code"].AsInt(), c.expected) << c.code;
    EXPECT_FALSE(reply["msg"].AsString().empty());
  }
  EXPECT_EQ(server.GetPlayer(guest.UserId()).invitedBy, 0);
}

TEST_F(InvitesTest, IncomeWaitsOnTheWayUntilTheFriendHasPlayed) {
  ASSERT_EQ(Bind(InviterCode())["code"].AsInt(), 0);
  server.AddFriend(inviter.UserId());
  core::Json info = UserInfo();
  EXPECT_THAT(tests::MemberNames(info),
              ElementsAre("balance", "friends_invited", "on_the_way", "total_revenue", "currency_symbol"));
  EXPECT_EQ(info["friends_invited"].AsInt(), 2);
  EXPECT_EQ(info["balance"]["num"].AsDecimal(), core::Decimal(2));
  EXPECT_EQ(info["on_the_way"]["num"].AsDecimal(), core::Decimal(4));

  const auto page = [this](int number) {
    return Call(inviter, "invite/on_the_way",
                core::Json::Object({{"page", number}, {"page_size", 1}}))["data"];
  };
  EXPECT_EQ(page(1)["count"].AsInt(), 2);
  EXPECT_EQ(page(1)["income_list"][0]["comment"].AsInt(),
            server.GetPlayer(inviter.UserId()).friends.back().id)
      << "newest first";
  EXPECT_EQ(page(2)["income_list"][0]["comment"].AsInt(), guest.UserId());
  EXPECT_EQ(page(3)["income_list"].Size(), 0u);

  server.EditPlayer([](Player& player) { player.level = 4; }, guest.UserId());
  info = UserInfo();
  EXPECT_EQ(info["balance"]["num"].AsDecimal(), core::Decimal(4));
  EXPECT_EQ(info["on_the_way"]["num"].AsDecimal(), core::Decimal(2));
  EXPECT_EQ(info["total_revenue"]["num"].AsDecimal(), core::Decimal(4));
  EXPECT_EQ(UserInfo()["balance"]["num"].AsDecimal(), core::Decimal(4)) << "the second reward is paid once";
}

TEST(InvitesLimitTest, ACodeTakesSoManyFriendsADay) {
  core::SteppedClock clock{1767225600000 + 12 * 3600 * 1000};
  LocalBackend server{{.economy = core::Json::Parse(R"({"invite":{"friendsPerDay":1}})"), .clock = &clock}};
  tests::ApiClient inviter{server.Address(), Options().fallbackSecret};
  tests::ApiClient guest{server.Address(), Options().fallbackSecret};
  inviter.Login("inviter");
  guest.Login("guest");
  server.AddFriend(inviter.UserId());
  const auto bind = [&] {
    return guest
        .Call("invite/accept_invite",
              core::Json::Object({{"user_id", guest.UserId()},
                                  {"invite_code", server.GetPlayer(inviter.UserId()).inviteCode}}))["code"]
        .AsInt();
  };
  EXPECT_EQ(bind(), kNotDue);
  clock.Advance(12 * 3600);
  EXPECT_EQ(bind(), 0);
}

}  // namespace
}  // namespace backend
