// Cash-out's service in the running game against the local backend, driven as its screens drive it: the
// exact order each method sends, the choice that a configuration or an offer arriving meanwhile leaves
// alone, one order at a time, replies that can't be read, the invitation balance, and the lucky offer from
// its push to its order. Nothing of an account or of the KYC data reaches the log.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/UGF.h"
#include "app/events/NotifyLuckWithdrawFormStateEventArgs.h"
#include "backend/LocalBackend.h"
#include "cashout/LuckyWithdrawController.h"
#include "cashout/WithdrawEvents.h"
#include "cashout/WithdrawManager.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "core/Log.h"
#include "data/DataUserInfoManager.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "services/AdMediationComponent.h"
#include "tests/flows/support/FlowTest.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"

namespace cashout {
namespace {

using core::Json;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kOrderPath = "withdrawal/create_order";
constexpr const char* kNetworkError = "The connection failed. Check your internet and try again.";

/// What the account form writes for one submit.
struct AccountEntry {
  int method = 0;
  int tier = 0;
  /// Written by the KYC panel first, when the method asks for it; PayPal writes it empty.
  std::optional<std::vector<std::string>> kyc;
  int accountType = 0;
  std::string account;
  std::string cpf;
};

class WithdrawServiceTest : public tests::FlowTest {
 protected:
  WithdrawServiceTest() {
    core::Log::SetListener([this](core::LogLevel, std::string_view line) {
      const std::scoped_lock lock(logMutex);
      log.append(line).append("\n");
    });
    backend = std::make_unique<backend::LocalBackend>(
        backend::Options{.dataDir = backendDir.Path(), .clock = &backendClock});
    backend->PresetNewPlayers([](backend::Player& player) {
      player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
      player.level = 6;
      player.rated = true;  // no rating prompt over the home screen
      player.gold = core::Decimal(300000);
      player.inviteBalance = core::Decimal(20);
    });
  }
  // The game goes before the backend that it talks to, and before the listener to its log.
  ~WithdrawServiceTest() override {
    driver.reset();
    core::Log::SetListener({});
  }

  /// The first run up to the home screen, whose start-up has loaded the gold's configuration.
  void SetUp() override {
    Start(backend->Address());
    ChooseLanguage("us");
    Ok("tap PrivacyPolicyForm/content_bg/btn_next");
    Ok("wait MainForm");
    Ok("step 1");
    ASSERT_TRUE(Manager().Model().WithdrawInfoData);
  }

  /// The offer's push, and the check that it starts.
  void OfferAndAwait() {
    backend->OfferLuckyWithdraw();
    ASSERT_TRUE(tests::StepUntil(*driver, [] { return LuckyWithdrawController::Instance().IsTrigger(); }))
        << "the offer";
  }
  std::string Log() {
    const std::scoped_lock lock(logMutex);
    return log;
  }

  static WithdrawManager& Manager() { return WithdrawManager::Instance(); }
  static WithdrawModel& Model() { return Manager().Model(); }
  static data::UserInfos& User() { return data::DataUserInfoManager::Instance().User(); }

  /// Selects as the withdraw screen does, and presses withdraw.
  static void Choose(int method, int tier) {
    Model().SetCurrentWithdrawMethondId(method);
    Model().SetCurrentWitdrawLevelId(tier);
    Manager().OpenWithdrawAccountForm();
  }
  /// Writes the order as the account form's panels do on submit.
  static void Enter(const AccountEntry& entry) {
    if (entry.kyc) Model().SetUserKycInfo((*entry.kyc)[0], (*entry.kyc)[1], (*entry.kyc)[2]);
    Model().SetWithdrawAccountInfo(entry.accountType, entry.account);
    Model().SetWithdrawCpfidInfo(entry.cpf);
    Model().SetWithdrawAmount();
  }
  /// Sends the pending order and steps until it is answered; what the callback heard.
  std::optional<bool> Submit() {
    std::optional<bool> heard;
    Manager().SubmitWithdrawInfo([&heard](bool accepted) { heard = accepted; });
    for (int i = 0; i < 40 && !heard; ++i) Ok("step 0.1");
    return heard;
  }
  /// A rewarded video of the offer's, watched to its end.
  void WatchAd(int adSpace) {
    for (int i = 0; i < 100 && !services::AdMediationComponent::Instance().SubRewardADReady(); ++i)
      Ok("step 0.1");
    Ok("ad reward");
    auto& lucky = LuckyWithdrawController::Instance();
    lucky.WatchConditionAd(adSpace);
    for (int i = 0; i < 100 && !LuckyWithdrawController::IsConditionDone(lucky.GetAdSpaceDone(), adSpace);
         ++i)
      Ok("step 0.1");
  }
  Json LastOrder() {
    const auto orders = backend->Requests(kOrderPath);
    return orders.empty() ? Json() : orders.back().Params();
  }

  std::mutex logMutex;
  std::string log;
  tests::TempDir backendDir;
  /// Stands still, so that the offer's time left is what the test set, however long its push takes.
  core::SteppedClock backendClock;
  std::unique_ptr<backend::LocalBackend> backend;
};

const std::vector<std::string> kKyc = {"Ana Souza", "11987654321", "ana@example.com"};

TEST_F(WithdrawServiceTest, EachMethodSendsExactlyTheOrderThatItsPanelWroteAndTheGoldBecomesTheReplys) {
  const int user = User().UserID;
  const struct {
    AccountEntry entry;
    std::string params;
    int gold;
  } cases[] = {
      {{33, 2, kKyc, 61, "11987654321", "12345678909"},
       R"({"user_id":@,"payout_type":33,"name":"Ana Souza","phone":"11987654321","email":"ana@example.com",)"
       R"("account_type":61,"account":"11987654321","cpf_id":"12345678909","is_lucky":0,)"
       R"("amount":{"id":10001,"num":10,"type":1}})",
       200000},
      // PayPal after a KYC panel: the name, phone and e-mail go out empty; the account is the CPF too.
      {{32, 2, std::vector<std::string>{"", "", ""}, 62, "ana@example.com", "ana@example.com"},
       R"({"user_id":@,"payout_type":32,"name":"","phone":"","email":"","account_type":62,)"
       R"("account":"ana@example.com","cpf_id":"ana@example.com","is_lucky":0,)"
       R"("amount":{"id":10001,"num":10,"type":1}})",
       100000},
      {{34, 2, kKyc, 62, "ana@example.com", "12345678909"},
       R"({"user_id":@,"payout_type":34,"name":"Ana Souza","phone":"11987654321","email":"ana@example.com",)"
       R"("account_type":62,"account":"ana@example.com","cpf_id":"12345678909","is_lucky":0,)"
       R"("amount":{"id":10001,"num":10,"type":1}})",
       0},
  };
  for (const auto& c : cases) {
    Choose(c.entry.method, c.entry.tier);
    Enter(c.entry);
    EXPECT_EQ(Submit(), true) << c.entry.method;
    std::string expected = c.params;
    expected.replace(expected.find('@'), 1, std::to_string(user));
    EXPECT_EQ(LastOrder().Dump(), expected) << c.entry.method;
    const Json body = Json::Parse(backend->Requests(kOrderPath).back().body);
    ASSERT_EQ(body.Members().size(), 2u);
    EXPECT_EQ(body.Members()[0].name, "public");
    EXPECT_EQ(body.Members()[1].name, "params");
    EXPECT_EQ(User().GoldRewards.num, core::Decimal(c.gold)) << c.entry.method;
    EXPECT_EQ(backend->GetPlayer().gold, core::Decimal(c.gold));
  }
  // A PIX order with a CPF key after the PayPal one: its account is the CPF, and it sends the KYC that the
  // PayPal panel emptied only when its own panel wrote it again.
  backend->EditPlayer([](backend::Player& player) { player.gold = core::Decimal(1000); });
  User().SetGolds(data::RewardItem(data::RewardItem::kGoldId, core::Decimal(1000), 1));
  Choose(33, 1);
  Enter({33, 1, kKyc, 60, "12345678909", "12345678909"});
  EXPECT_EQ(Submit(), true);
  EXPECT_EQ(LastOrder()["amount"]["num"].ToText(), "0.1");
  EXPECT_EQ(LastOrder()["account"].AsString(), "12345678909");

  const std::string logged = Log();
  for (const char* secret : {"11987654321", "12345678909", "ana@example.com", "Ana Souza"}) {
    EXPECT_THAT(logged, Not(HasSubstr(secret))) << secret;
  }
}

TEST_F(WithdrawServiceTest, TheOrderKeepsThePlayersChoiceWhenAConfigurationOrAnOfferArrivesMeanwhile) {
  Choose(33, 2);
  // A gold push while the account form is open: the screen asks again and selects its first method anew.
  const core::Decimal gold = User().GoldRewards.num;
  backend->GrantGold(500);
  ASSERT_TRUE(tests::StepUntil(*driver, [gold] {
    return User().GoldRewards.num == gold + core::Decimal(500);
  })) << "the gold push";
  std::optional<bool> loaded;
  Manager().RequestWithdrawData([&loaded](bool ok) { loaded = ok; });
  for (int i = 0; i < 20 && !loaded; ++i) Ok("step 0.1");
  ASSERT_EQ(loaded, true);
  Model().SetCurrentWithdrawMethondId(32);
  Model().SetCurrentWitdrawLevelId(3);
  Enter({33, 2, kKyc, 61, "11987654321", "12345678909"});
  // An offer that arrives between the account form and the confirmation.
  ASSERT_NO_FATAL_FAILURE(OfferAndAwait());
  EXPECT_EQ(Submit(), true);
  EXPECT_EQ(LastOrder()["payout_type"].AsInt(), 33);
  EXPECT_EQ(LastOrder()["amount"]["num"].ToText(), "10");
  EXPECT_EQ(LastOrder()["is_lucky"].AsInt(), 0);
  EXPECT_EQ(backend->GetPlayer().orders.back().method, 33);
}

TEST_F(WithdrawServiceTest, WhileAnOrderAwaitsItsReplyASecondIsNotSent) {
  Choose(33, 1);
  Enter({33, 1, kKyc, 60, "12345678909", "12345678909"});
  backend->Hold(kOrderPath, 1);
  std::vector<bool> heard;
  Manager().SubmitWithdrawInfo([&heard](bool ok) { heard.push_back(ok); });
  Ok("step 0.5");
  ASSERT_TRUE(Manager().IsOrderPending());
  Manager().SubmitWithdrawInfo([&heard](bool ok) { heard.push_back(ok); });
  EXPECT_EQ(heard, std::vector<bool>{false});
  backend->ReleaseHeld();
  for (int i = 0; i < 20 && heard.size() < 2; ++i) Ok("step 0.1");
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_EQ(backend->Requests(kOrderPath).size(), 1u);
  EXPECT_EQ(backend->GetPlayer().orders.size(), 1u);
  EXPECT_FALSE(Manager().IsOrderPending());
}

TEST_F(WithdrawServiceTest, ASecondConfigurationRequestSupersedesTheFirstWhoseCallbackIsNeverCalled) {
  backend->Hold("withdrawal/config", 2);
  std::vector<std::string> heard;
  Manager().RequestWithdrawData([&heard](bool ok) { heard.push_back(ok ? "first" : "first refused"); });
  Ok("step 0.2");
  Manager().RequestWithdrawData([&heard](bool ok) { heard.push_back(ok ? "second" : "second refused"); });
  for (int i = 0; i < 20 && backend->Requests("withdrawal/config").size() < 3; ++i) Ok("step 0.1");
  backend->ReleaseHeld();
  Ok("step 2");
  EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

TEST_F(WithdrawServiceTest, RepliesThatCannotBeReadAnswerFalseAndChangeNothing) {
  const int minimum = Model().NormalWithdrawMinAmount;
  const std::string areaCode = Model().WithdrawInfoData->area_code;
  const struct {
    const char* path;
    const char* body;
    bool toast;
  } cases[] = {
      {"withdrawal/config",
       R"({"code":0,"data":{"checked_payout_type":33,"exchange_rate":0,"payout_type_config":[33],)"
       R"("withdraw_config":[{"currency_type":"$","id":33,"level_infos":[{"amount":{"id":1,"num":1,"type":1},)"
       R"("gold":5,"id":1}]}]},"msg":"","time":1})",
       false},
      {"withdrawal/config",
       R"({"code":0,"data":{"checked_payout_type":33,"exchange_rate":100,"payout_type_config":[33],)"
       R"("withdraw_config":[{"currency_type":"$","id":33,"level_infos":[]}]},"msg":"","time":1})",
       false},
      {"withdrawal/config", R"({"code":0,"data":null,"msg":"","time":1})", false},
      {"withdrawal/config", "not json", false},
      {kOrderPath, R"({"code":0,"data":null,"msg":"","time":1})", true},
      {kOrderPath, R"({"code":0,"data":{"user_wealth":"lots"},"msg":"","time":1})", true},
      {kOrderPath, "<html>", true},
      {"withdrawal/query_order", R"({"code":0,"data":{"records":[]},"msg":"","time":1})", true},
      {"withdrawal/query_order", "", true},
  };
  const core::Decimal gold = User().GoldRewards.num;
  for (const auto& c : cases) {
    backend->Answer(c.path, c.body, 1);
    std::optional<bool> heard;
    const auto callback = [&heard](bool ok) { heard = ok; };
    if (std::string(c.path) == "withdrawal/config") {
      Manager().RequestWithdrawData(callback);
    } else if (std::string(c.path) == kOrderPath) {
      Choose(33, 1);
      Enter({33, 1, kKyc, 60, "12345678909", "12345678909"});
      Manager().SubmitWithdrawInfo(callback);
    } else {
      Manager().RequestWithdrawRecordInfo(callback);
    }
    for (int i = 0; i < 20 && !heard; ++i) Ok("step 0.1");
    EXPECT_EQ(heard, false) << c.path << " " << c.body;
    if (c.toast) {
      EXPECT_THAT(Texts(), HasSubstr(kNetworkError)) << c.path << " " << c.body;
    }
    Ok("step 4");  // the toast goes
  }
  EXPECT_EQ(Model().NormalWithdrawMinAmount, minimum);
  EXPECT_EQ(Model().WithdrawInfoData->exchange_rate, 10000);
  EXPECT_EQ(Model().WithdrawInfoData->area_code, areaCode);
  EXPECT_EQ(User().GoldRewards.num, gold);
  EXPECT_TRUE(Model().WithdrawRecords.empty());

  // A refusal shows its own message; the corrected order then goes through.
  backend->Refuse(kOrderPath, 409, "Not today.", 1);
  Choose(33, 1);
  Enter({33, 1, kKyc, 60, "12345678909", "12345678909"});
  EXPECT_EQ(Submit(), false);
  EXPECT_THAT(Texts(), HasSubstr("Not today."));
  EXPECT_EQ(Submit(), true);
  EXPECT_EQ(User().GoldRewards.num, gold - core::Decimal(1000));
}

TEST_F(WithdrawServiceTest, TheInvitationBalanceIsCashedOutThroughItsOwnPathsAndTheGoldStays) {
  EXPECT_EQ(Model().NormalWithdrawMinAmount, 1000) << "the cheapest first tier of the gold";
  bool opened = false;
  Manager().OpenWithdrawForm(WithdrawType::Invite, [&opened] { opened = true; });
  EXPECT_TRUE(opened);
  // The screen asks for its configuration as it opens; a second request answers as well.
  Ok("wait WithdrawForm");
  Ok("step 1");
  std::optional<bool> loaded;
  Manager().RequestWithdrawData([&loaded](bool ok) { loaded = ok; });
  for (int i = 0; i < 20 && !loaded; ++i) Ok("step 0.1");
  ASSERT_EQ(loaded, true);
  EXPECT_EQ(backend->Requests("invite/withdrawal_config").size(), 2u);
  EXPECT_EQ(Model().WithdrawInfoData->exchange_rate, 1);
  EXPECT_EQ(Model().NormalWithdrawMinAmount, 1000) << "the invitation's tiers are no gold prices";

  const core::Decimal gold = User().GoldRewards.num;
  Choose(33, 1);
  Enter({33, 1, kKyc, 62, "ana@example.com", "12345678909"});
  EXPECT_EQ(Submit(), true);
  EXPECT_EQ(backend->Requests("invite/withdrawal_create_order").size(), 1u);
  EXPECT_TRUE(backend->Requests(kOrderPath).empty());
  ASSERT_TRUE(User().InviteWithdrawAmount);
  EXPECT_EQ(User().InviteWithdrawAmount->num, core::Decimal(15));
  EXPECT_EQ(User().GoldRewards.num, gold);

  std::optional<bool> listed;
  Manager().RequestWithdrawRecordInfo([&listed](bool ok) { listed = ok; });
  for (int i = 0; i < 20 && !listed; ++i) Ok("step 0.1");
  ASSERT_EQ(listed, true);
  ASSERT_EQ(Model().WithdrawRecords.size(), 1u);
  EXPECT_EQ(Model().WithdrawRecords[0].account, "ana@example.com");
  EXPECT_EQ(Model().WithdrawRecords[0].status, static_cast<int>(RecordStatus::UnderReview));
  EXPECT_EQ(backend->Requests("invite/withdrawal_query_order")[0].Params().Dump(),
            fmt::format(R"({{"user_id":{0},"page":"1","page_size":"10"}})", User().UserID));
}

TEST_F(WithdrawServiceTest, OverTheLevelScreenNothingOpensYetLaterRequestsUseTheKindAskedFor) {
  Ok("tap MainForm/varPlay_btn");
  Ok("wait GameForm");
  bool called = false;
  Manager().OpenWithdrawForm(WithdrawType::Invite, [&called] { called = true; });
  Ok("step 0.5");
  EXPECT_FALSE(called);
  EXPECT_THAT(Ok("state")["forms"].Dump(), Not(HasSubstr("WithdrawForm")));
  std::optional<bool> listed;
  Manager().RequestWithdrawRecordInfo([&listed](bool ok) { listed = ok; });
  for (int i = 0; i < 20 && !listed; ++i) Ok("step 0.1");
  EXPECT_EQ(listed, true);
  EXPECT_EQ(backend->Requests("invite/withdrawal_query_order").size(), 1u);
  EXPECT_TRUE(backend->Requests("withdrawal/query_order").empty());
}

TEST_F(WithdrawServiceTest, TheLuckyOfferFromItsPushToItsOrderCarriesTheOffersAmount) {
  auto& lucky = LuckyWithdrawController::Instance();
  EXPECT_FALSE(lucky.IsTrigger());
  std::vector<bool> shown;
  auto subscription = framework::Events().Subscribe<app::NotifyLuckWithdrawFormStateEventArgs>(
      [&shown](const app::NotifyLuckWithdrawFormStateEventArgs& event) {
        if (const bool* isShow = event.userData.As<bool>()) shown.push_back(*isShow);
      });
  backend->SetSecondsLeftToday(3600);
  ASSERT_NO_FATAL_FAILURE(OfferAndAwait());
  EXPECT_TRUE(lucky.IsCountDownRunning());
  EXPECT_EQ(lucky.DownCount(), 3600);
  EXPECT_EQ(lucky.GetPayoutType(), 33);
  EXPECT_EQ(LuckyWithdrawController::OfferAmountText(lucky.GetWithdrawConfig()), "R$1 ");

  lucky.BuildWithdrawOrder();
  Ok("step 0.2");
  EXPECT_THAT(Texts(),
              HasSubstr(framework::Framework::Get<framework::LocalizationComponent>().GetString("Lucky_Tip")))
      << "no order before both videos";
  EXPECT_FALSE(Model().Choice());
  WatchAd(LuckyWithdrawController::kSecondCondition);
  EXPECT_TRUE(LuckyWithdrawController::IsConditionDone(lucky.GetAdSpaceDone(), 1008));
  EXPECT_FALSE(LuckyWithdrawController::IsConditionDone(lucky.GetAdSpaceDone(), 1009));
  EXPECT_FALSE(lucky.IsDoneAllAd());
  WatchAd(LuckyWithdrawController::kThirdCondition);
  ASSERT_TRUE(lucky.IsDoneAllAd());

  // The normal PIX has a tier with the offer's id, paying 0.1: the order carries the offer's 1.
  Manager().SetWithdrawType(WithdrawType::Invite);
  lucky.BuildWithdrawOrder();
  ASSERT_TRUE(Model().Choice());
  EXPECT_EQ(Manager().GetWithdrawType(), WithdrawType::Normal);
  ASSERT_TRUE(Model().GetChosenWithdrawTypeInfo());
  EXPECT_TRUE(Model().GetChosenWithdrawTypeInfo()->kyc_necessary);
  Enter({33, 1, kKyc, 60, "12345678909", "12345678909"});
  const core::Decimal gold = User().GoldRewards.num;
  EXPECT_EQ(Submit(), true);
  EXPECT_EQ(LastOrder()["is_lucky"].AsInt(), 1);
  EXPECT_EQ(LastOrder()["amount"]["num"].ToText(), "1");
  EXPECT_EQ(User().GoldRewards.num, gold);

  // The success popup's OK checks again: the offer is over, and the popup is told to go.
  framework::Events().Fire(nullptr, WithdrawOrderSubmitSuccessEventArgs::Create());
  Ok("step 1");
  EXPECT_FALSE(lucky.IsTrigger());
  EXPECT_THAT(shown, ::testing::Contains(false));

  // The next normal order is no lucky one.
  Choose(33, 1);
  Enter({33, 1, kKyc, 60, "12345678909", "12345678909"});
  EXPECT_EQ(Submit(), true);
  EXPECT_EQ(LastOrder()["is_lucky"].AsInt(), 0);
  EXPECT_EQ(LastOrder()["amount"]["num"].ToText(), "0.1");
}

TEST_F(WithdrawServiceTest, TheOffersCountdownEndsItAndAReplyThatSaysOffClosesIt) {
  auto& lucky = LuckyWithdrawController::Instance();
  backend->SetSecondsLeftToday(5);
  ASSERT_NO_FATAL_FAILURE(OfferAndAwait());
  Ok("step 4.5");
  EXPECT_TRUE(lucky.IsTrigger());
  Ok("step 1");
  EXPECT_FALSE(lucky.IsTrigger());
  EXPECT_FALSE(lucky.IsCountDownRunning());

  // A refused check leaves the state; a check that says off turns it off.
  backend->SetSecondsLeftToday(3600);
  ASSERT_NO_FATAL_FAILURE(OfferAndAwait());
  backend->Refuse("withdrawal/lucky", 500, "Busy.", 1);
  lucky.RequestLuckyWithdrawData(LuckyWithdrawController::kPlainCheck);
  Ok("step 1");
  EXPECT_TRUE(lucky.IsTrigger());
  backend->EditPlayer([](backend::Player& player) { player.lucky = {}; });
  lucky.RequestLuckyWithdrawData(LuckyWithdrawController::kPlainCheck);
  Ok("step 1");
  EXPECT_FALSE(lucky.IsTrigger());
}

}  // namespace
}  // namespace cashout
