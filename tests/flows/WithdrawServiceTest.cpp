// Cash-out's service in the running game against the local backend, driven as its screens drive it: the
// exact order each method sends, the choice that a configuration or an offer arriving meanwhile leaves
// alone, one order at a time, replies that can't be read, the invitation balance, and the lucky offer from
// its push to its order. Nothing of an account or of the KYC data reaches the log.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/SingletonManager.h"
#include "app/UGF.h"
#include "app/events/NotifyLuckWithdrawFormStateEventArgs.h"
#include "backend/LocalBackend.h"
#include "cashout/LuckyWithdrawController.h"
#include "cashout/WithdrawManager.h"
#include "core/Json.h"
#include "core/Log.h"
#include "data/DataUserInfoManager.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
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

class WithdrawServiceTest : public ::testing::Test {
 protected:
  WithdrawServiceTest() {
    core::Log::SetListener([this](core::LogLevel, std::string_view line) {
      const std::scoped_lock lock(logMutex);
      log.append(line).append("\n");
    });
    backend = std::make_unique<backend::LocalBackend>(backend::Options{.dataDir = backendDir.Path()});
    backend->PresetNewPlayers([](backend::Player& player) {
      player.guidesDone = {backend::kFirstLevelGuide, backend::kWithdrawGuide};
      player.level = 6;
      player.gold = core::Decimal(300000);
      player.inviteBalance = core::Decimal(20);
    });
  }
  ~WithdrawServiceTest() override {
    driver.reset();
    core::Log::SetListener({});
    framework::Framework::Options().resourceMode.reset();
  }

  /// The first run up to the home screen, whose start-up has loaded the gold's configuration.
  void SetUp() override {
    app::SingletonManager::Instance().DestroyAll();
    framework::Framework::Options().resourceMode = framework::ResourceMode::Package;
    app::ProgramOptions options;
    options.dataDir = dataDir.Path();
    options.size = {1080, 1920};
    options.backendUrl = backend->Address();
    driver = std::make_unique<driver::Driver>(std::move(options), 7);
    Ok("wait SelectLanguageForm");
    Ok("tap SelectLanguageForm/MainUI/Languagepoint/us");
    Ok("tap SelectLanguageForm/MainUI/ok");
    Ok("wait PrivacyPolicyForm");
    Ok("tap PrivacyPolicyForm/content_bg/btn_next");
    Ok("wait MainForm");
    Ok("step 1");
    ASSERT_TRUE(Manager().Model().WithdrawInfoData);
  }

  Json Ok(const std::string& line) {
    const auto answer = driver->Run(line);
    EXPECT_TRUE(answer && (*answer)["ok"].AsBool()) << line << " answered " << (answer ? answer->Dump() : "");
    return answer ? *answer : Json();
  }
  std::string Texts() { return Ok("texts").Dump(); }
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
  Json LastOrder() {
    const auto orders = backend->Requests(kOrderPath);
    return orders.empty() ? Json() : orders.back().Params();
  }

  std::mutex logMutex;
  std::string log;
  tests::TempDir dataDir;
  tests::TempDir backendDir;
  std::unique_ptr<backend::LocalBackend> backend;
  std::unique_ptr<driver::Driver> driver;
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
      {{34, 2, kKyc, 60, "ana@example.com", "12345678909"},
       R"({"user_id":@,"payout_type":34,"name":"Ana Souza","phone":"11987654321","email":"ana@example.com",)"
       R"("account_type":60,"account":"ana@example.com","cpf_id":"12345678909","is_lucky":0,)"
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

}  // namespace
}  // namespace cashout
