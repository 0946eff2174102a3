// Cash-out as a player meets it, by taps and typing alone against the local backend: an order through each
// payout method with the exact body it sends, an order of the invitation hearts, a refused order corrected
// and sent again, the records, the lucky offer from its push to its order with the level's countdown held
// under it, the offer that a fifth win brings, and the withdraw guide after the tutorial. No account or KYC
// text reaches the log, and every form reads whole in both languages.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "cashout/WithdrawAccountForm.h"
#include "cashout/WithdrawCheckDropdown.h"
#include "cashout/WithdrawForm.h"
#include "cashout/WithdrawManager.h"
#include "core/Json.h"
#include "core/Log.h"
#include "data/DataUserInfoManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/ui/UIComponent.h"
#include "tests/flows/support/FlowTest.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"
#include "ui/UGuiForm.h"
#include "ui/UIExtension.h"
#include "ui/home/MainForm.h"

namespace cashout {
namespace {

using core::Json;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kOrderPath = "withdrawal/create_order";
constexpr const char* kMethods = "WithdrawForm/content/methods/scroll/Viewport/Content/method_";
constexpr const char* kTiers = "WithdrawForm/content/levels/scroll/Viewport/Content/level_";
constexpr const char* kKyc = "WithdrawAccountForm/KYC/bg/";
constexpr const char* kPix = "WithdrawAccountForm/type_33/";
constexpr const char* kPaypal = "WithdrawAccountForm/type_32/";
constexpr const char* kPagbank = "WithdrawAccountForm/type_34/";
/// The invitation hearts' rules, numbered by the invitations.
constexpr int kHeartRuleForm = 155;

class CashoutFlowTest : public tests::FlowTest {
 protected:
  CashoutFlowTest() {
    core::Log::SetListener([this](core::LogLevel, std::string_view line) {
      const std::scoped_lock lock(logMutex);
      log.append(line).append("\n");
    });
    backend = std::make_unique<backend::LocalBackend>(backend::Options{.dataDir = backendDir.Path()});
  }
  // The game goes before the backend that it talks to, and before the listener to its log.
  ~CashoutFlowTest() override {
    driver.reset();
    core::Log::SetListener({});
  }

  /// A first run in the language of the flag ("us" or "br") up to the home screen, for a player who has
  /// played the tutorial and holds this much gold and hearts.
  void Start(const std::string& flag, const core::Decimal& gold, int hearts = 0,
             bool withdrawGuideDone = true, int level = 6) {
    backend->PresetNewPlayers([=](backend::Player& player) {
      player.guidesDone = {backend::kFirstLevelGuide};
      if (withdrawGuideDone) player.guidesDone.push_back(backend::kWithdrawGuide);
      player.level = level;
      player.rated = true;
      player.gold = gold;
      player.inviteBalance = core::Decimal(hearts);
    });
    FlowTest::Start(backend->Address(),
                    {.deviceLanguage = flag == "br" ? framework::Language::PortugueseBrazil
                                                    : framework::Language::English});
    ChooseLanguage(flag);
    Ok("tap PrivacyPolicyForm/content_bg/btn_next");
    Ok("wait MainForm");
    Ok("step 1");
    language = flag;
  }

  void Tap(const std::string& target) { Ok("tap " + target); }
  /// Taps the box and types into it.
  void Type(const std::string& input, const std::string& text) {
    Tap(input);
    Ok("type " + text);
  }
  /// Taps the visible control whose path ends so; for the dropdown's entries, whose names hold spaces.
  void TapEndingIn(const std::string& ending) {
    const Json buttons = Ok("buttons")["buttons"];
    for (std::size_t i = 0; i < buttons.Size(); ++i) {
      const std::string path = buttons[i]["path"].AsString();
      if (path.size() < ending.size() ||
          path.compare(path.size() - ending.size(), ending.size(), ending) != 0)
        continue;
      Ok(tests::TapAtMiddle(buttons[i]["rect"]));
      return;
    }
    ADD_FAILURE() << "no visible control ends in " << ending;
  }
  /// What the level screen's countdown shows.
  std::string LevelClock() {
    const Json texts = Ok("texts")["texts"];
    for (std::size_t i = 0; i < texts.Size(); ++i) {
      if (texts[i]["path"].AsString() == "GameForm/top/timePanel/varTime_text")
        return texts[i]["text"].AsString();
    }
    return std::string();
  }
  /// Steps until the offer's popup is up; its push comes over the push channel.
  void AwaitOffer() {
    ASSERT_TRUE(tests::StepUntil(*driver, [] { return IsOpen(ui::UIFormId::LuckyWithdrawForm); }))
        << "the offer did not come";
    Ok("wait LuckyWithdrawForm");
  }
  void Shot(const std::string& name) { FlowTest::Shot("cashout_" + name + "_" + language); }
  std::string Log() {
    const std::scoped_lock lock(logMutex);
    return log;
  }
  Json LastOrder() {
    const auto orders = backend->Requests(kOrderPath);
    return orders.empty() ? Json() : orders.back().Params();
  }
  std::size_t OrderCount() { return backend->Requests(kOrderPath).size(); }
  static data::UserInfos& User() { return data::DataUserInfoManager::Instance().User(); }
  static framework::UIComponent& UI() { return framework::Framework::Get<framework::UIComponent>(); }
  static bool IsOpen(ui::UIFormId form) { return ui::UIExtension::HasUIForm(UI(), form); }
  static WithdrawForm* Screen() {
    return dynamic_cast<WithdrawForm*>(ui::UIExtension::GetUIForm(UI(), ui::UIFormId::WithdrawForm));
  }

  /// The texts of the open cash-out forms that don't fit their boxes even at their smallest size; what is
  /// typed into a box scrolls in it instead.
  static std::vector<std::string> OverflowingTexts() {
    std::vector<std::string> overflowing;
    for (const ui::UIFormId id :
         {ui::UIFormId::WithdrawForm, ui::UIFormId::WithDrawPolicyForm, ui::UIFormId::WithdrawAccountForm,
          ui::UIFormId::WithdrawConfirmForm, ui::UIFormId::SubmitSuccessPopupForm,
          ui::UIFormId::WithdrawalsRecordForm, ui::UIFormId::LuckyWithdrawForm}) {
      const ui::UGuiForm* form = ui::UIExtension::GetUIForm(UI(), id);
      if (id == ui::UIFormId::LuckyWithdrawForm && !form)
        form = ui::UIExtension::GetUIForm(UI(), kHeartRuleForm);
      if (!form) continue;
      for (engine::Text* text : form->Object().AllInChildren<engine::Text>()) {
        const engine::SceneObject* area = text->Object().Parent();
        if (area && area->Name() == "Text Area") continue;
        if (text->Object().IsActiveInHierarchy() && text->Overflows())
          overflowing.push_back(text->PlainText());
      }
    }
    return overflowing;
  }

  /// From the home screen to the withdraw screen, with its configuration in.
  void OpenWithdrawScreen() {
    Tap("MainForm/varWithdraw");
    Ok("wait WithdrawForm");
    Ok("step 1");
    ASSERT_TRUE(Screen() && Screen()->CanClick());
  }
  /// Picks a method and a tier, and presses withdraw.
  void Choose(int method, int tier) {
    Tap(kMethods + std::to_string(method));
    Tap(kTiers + std::to_string(tier));
    Tap("WithdrawForm/Btn_withdrawal");
    Ok("wait WithdrawAccountForm");
    Ok("step 0.5");
  }
  void FillKyc(const std::string& name, const std::string& phone, const std::string& email) {
    Type(std::string(kKyc) + "input_name", name);
    Type(std::string(kKyc) + "input_phone", phone);
    Type(std::string(kKyc) + "input_email", email);
    Tap(std::string(kKyc) + "btn_confirm");
    Ok("step 0.5");
  }
  /// Sends the order on the confirmation and waits for the success popup.
  void Send() {
    Ok("wait WithdrawConfirmForm");
    Ok("step 0.5");
    Tap("WithdrawConfirmForm/Btn_submit");
    Ok("wait SubmitSuccessPopupForm");
    Ok("step 0.5");
  }

  std::mutex logMutex;
  std::string log;
  std::string language = "us";
  tests::TempDir backendDir;
  std::unique_ptr<backend::LocalBackend> backend;
};

const std::vector<std::string> kSecrets = {"Ana Souza",   "11987654321", "ana@example.com",
                                           "12345678909", "11912345678", "pay</b>@example.com"};

std::string WithUser(std::string text, int user) {
  text.replace(text.find('@'), 1, std::to_string(user));
  return text;
}

TEST_F(CashoutFlowTest, EachMethodSendsTheExactOrderThatThePlayerTypedAndTheRecordsListIt) {
  Start("us", core::Decimal(300000));
  const int user = User().UserID;
  OpenWithdrawScreen();
  const struct {
    int method;
    std::vector<std::string> confirmation;
    std::string params;
  } cases[] = {
      // PIX with a phone key: the KYC panel first, then the key type, the CPF and the phone.
      {33,
       {"PIX phone key", "11912345678", "CPF", "12345678909"},
       R"({"user_id":@,"payout_type":33,"name":"Ana Souza","phone":"11987654321","email":"ana@example.com",)"
       R"("account_type":61,"account":"11912345678","cpf_id":"12345678909","is_lucky":0,)"
       R"("amount":{"id":10001,"num":10,"type":1}})"},
      // PayPal sends the name, phone and e-mail empty, and the account as the CPF too; an account with the
      // line separator and tags in it is shown whole and as typed.
      {32,
       {"PayPal e-mail", "ana^_<b>pay</b>@example.com"},
       R"({"user_id":@,"payout_type":32,"name":"","phone":"","email":"","account_type":62,)"
       R"("account":"ana^_<b>pay</b>@example.com","cpf_id":"ana^_<b>pay</b>@example.com","is_lucky":0,)"
       R"("amount":{"id":10001,"num":10,"type":1}})"},
      // PagBank: the KYC panel still holds what was typed for PIX, and sends it again.
      {34,
       {"PagBank e-mail", "ana@example.com", "CPF", "12345678909"},
       R"({"user_id":@,"payout_type":34,"name":"Ana Souza","phone":"11987654321","email":"ana@example.com",)"
       R"("account_type":62,"account":"ana@example.com","cpf_id":"12345678909","is_lucky":0,)"
       R"("amount":{"id":10001,"num":10,"type":1}})"},
  };
  int gold = 300000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    Choose(c.method, 2);
    switch (c.method) {
      case 33:
        ASSERT_EQ(Topmost(), "WithdrawAccountForm");
        Shot("kyc");
        FillKyc("Ana Souza", "11987654321", "ana@example.com");
        Tap(std::string(kPix) + "bg/Input/account_type/type/Dropdown");
        Ok("step 0.3");
        Shot("pix_dropdown");
        TapEndingIn("Dropdown List/Viewport/Content/Item 1");
        Type(std::string(kPix) + "bg/Input/cpfid/cpfidInput", "12345678909");
        Type(std::string(kPix) + "bg/Input/other/otherInput", "11912345678");
        Shot("pix");
        Tap(std::string(kPix) + "btn_confirm");
        break;
      case 32:
        Type(std::string(kPaypal) + "bg/Input/account/accountInput", "ana^_<b>pay</b>@example.com");
        Shot("paypal");
        Tap(std::string(kPaypal) + "btn_confirm");
        break;
      default:
        Tap(std::string(kKyc) + "btn_confirm");
        Ok("step 0.5");
        Type(std::string(kPagbank) + "bg/Input/account/accountInput", "ana@example.com");
        Type(std::string(kPagbank) + "bg/Input/other/otherInput", "12345678909");
        Shot("pagbank");
        Tap(std::string(kPagbank) + "btn_confirm");
        break;
    }
    Ok("wait WithdrawConfirmForm");
    Ok("step 0.5");
    const std::string confirmation = Texts();
    for (const std::string& text : c.confirmation) EXPECT_THAT(confirmation, HasSubstr(text));
    if (c.method == 32) Shot("confirm");
    Send();
    EXPECT_EQ(LastOrder().Dump(), WithUser(c.params, user));
    gold -= 100000;
    EXPECT_EQ(User().GoldRewards.num, core::Decimal(gold));
    EXPECT_EQ(backend->GetPlayer().gold, core::Decimal(gold));
    EXPECT_NE(Texts().find("Your cash-out order is in"), std::string::npos);
    if (c.method == 33) Shot("success");
    Tap("SubmitSuccessPopupForm/Btn_comfrim");
    Ok("wait WithdrawalsRecordForm");
    Ok("step 1");
    Tap("WithdrawalsRecordForm/MainUI/Top/btn_close");
    Ok("step 0.5");
    ASSERT_EQ(Topmost(), "WithdrawForm");
  }
  EXPECT_EQ(OrderCount(), 3u);

  // The records: the newest first, all under review, the PayPal account whole and literal once unfolded.
  Tap("WithdrawForm/Btn_record");
  Ok("wait WithdrawalsRecordForm");
  Ok("step 1");
  Shot("records");
  const std::string records = Texts();
  EXPECT_THAT(records, HasSubstr("Under review"));
  EXPECT_THAT(records, HasSubstr("Pagbank"));
  EXPECT_THAT(records, HasSubstr("ana^_<b>pay</b>@exam..."));
  TapEndingIn("Record_item/account_panel/btn_account_more");
  Ok("step 0.3");
  EXPECT_THAT(Texts(), HasSubstr("ana^_<b>pay</b>@example.com"));

  const std::string logged = Log();
  for (const std::string& secret : kSecrets) EXPECT_THAT(logged, Not(HasSubstr(secret))) << secret;
}

TEST_F(CashoutFlowTest, TheHeartsCashOutFromTheInvitationTab) {
  Start("us", core::Decimal(0), 20);
  Tap("MainForm/varInvite_btn");
  Ok("wait InviteForm");
  Ok("step 1");
  Tap("InviteForm/varHeart_Btn");
  Ok("wait HeartRuleForm");
  Ok("step 0.5");
  Shot("hearts");
  Tap("HeartRuleForm/varBtn_now");
  Ok("wait WithdrawForm");
  Ok("step 1");
  EXPECT_NE(Topmost(), "HeartRuleForm");
  EXPECT_THAT(Texts(), HasSubstr("20 ≈R$20"));
  Shot("withdraw_hearts");
  Choose(32, 1);
  Type(std::string(kPaypal) + "bg/Input/account/accountInput", "ana@example.com");
  Tap(std::string(kPaypal) + "btn_confirm");
  Send();
  const auto orders = backend->Requests("invite/withdrawal_create_order");
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders.back().Params()["amount"].Dump(), R"({"id":10001,"num":5,"type":1})");
  EXPECT_EQ(backend->GetPlayer().inviteBalance, core::Decimal(15));
  EXPECT_EQ(User().InviteWithdrawAmount->num, core::Decimal(15));
  EXPECT_EQ(User().GoldRewards.num, core::Decimal(0));
  Tap("SubmitSuccessPopupForm/Btn_comfrim");
  Ok("wait WithdrawalsRecordForm");
  Ok("step 1");
  EXPECT_EQ(backend->Requests("invite/withdrawal_query_order").size(), 1u);
  EXPECT_THAT(Texts(), HasSubstr("R$5"));
}

TEST_F(CashoutFlowTest, ARefusedOrderStaysOnTheAccountFormToBeCorrectedAndSentAgain) {
  Start("us", core::Decimal(150000));
  OpenWithdrawScreen();
  Choose(32, 2);
  Type(std::string(kPaypal) + "bg/Input/account/accountInput", "ana@example");
  Tap(std::string(kPaypal) + "btn_confirm");
  Ok("wait WithdrawConfirmForm");
  backend->Refuse(kOrderPath, 1, "That PayPal account is closed.", 1);
  Tap("WithdrawConfirmForm/Btn_submit");
  Ok("step 1");
  EXPECT_THAT(Texts(), HasSubstr("That PayPal account is closed."));
  EXPECT_TRUE(IsOpen(ui::UIFormId::WithdrawAccountForm));
  EXPECT_FALSE(IsOpen(ui::UIFormId::SubmitSuccessPopupForm));
  EXPECT_EQ(User().GoldRewards.num, core::Decimal(150000));

  // An answer that can't be read is no success either: the network message, and nothing is paid.
  Tap(std::string(kPaypal) + "btn_confirm");
  Ok("wait WithdrawConfirmForm");
  backend->Answer(kOrderPath, "{\"code\":0,\"data\":", 1);
  Tap("WithdrawConfirmForm/Btn_submit");
  Ok("step 1");
  EXPECT_THAT(Texts(), HasSubstr("The connection failed."));
  EXPECT_TRUE(IsOpen(ui::UIFormId::WithdrawAccountForm));
  EXPECT_FALSE(IsOpen(ui::UIFormId::SubmitSuccessPopupForm));

  // The player mends the account and sends it again.
  Type(std::string(kPaypal) + "bg/Input/account/accountInput", ".com");
  Tap(std::string(kPaypal) + "btn_confirm");
  Send();
  EXPECT_EQ(OrderCount(), 3u);
  EXPECT_EQ(LastOrder()["account"].AsString(), "ana@example.com");
  EXPECT_EQ(User().GoldRewards.num, core::Decimal(50000));
}

TEST_F(CashoutFlowTest, TheRecordsShowPaidFailedAndPendingOrdersAndAnUnreadableListSaysSo) {
  Start("us", core::Decimal(300000));
  OpenWithdrawScreen();
  // The first account is no e-mail, which the payment service turns down; the typed text stays, and the
  // second order mends it.
  const auto order = [this](const std::string& typed) {
    Choose(32, 2);
    if (!typed.empty()) Type(std::string(kPaypal) + "bg/Input/account/accountInput", typed);
    Tap(std::string(kPaypal) + "btn_confirm");
    Send();
    Tap("SubmitSuccessPopupForm/Btn_comfrim");
    Ok("wait WithdrawalsRecordForm");
    Tap("WithdrawalsRecordForm/MainUI/Top/btn_close");
  };
  order("ana@example");
  order(".com");
  backend->AdvanceTime(600);  // both reviews are over
  Choose(32, 2);
  Tap(std::string(kPaypal) + "btn_confirm");
  Send();
  Tap("SubmitSuccessPopupForm/Btn_comfrim");
  Ok("wait WithdrawalsRecordForm");
  Ok("step 1");
  Shot("records_states");
  const std::string records = Texts();
  for (const char* state :
       {"Paid", "Failed", "Under review", "The account could not be found. Your gold is back.",
        "Being checked: this takes a little while."}) {
    EXPECT_THAT(records, HasSubstr(state));
  }

  backend->Answer("withdrawal/query_order", "[]", 1);
  Tap("WithdrawalsRecordForm/MainUI/Top/btn_close");
  Tap("WithdrawForm/Btn_record");
  Ok("wait WithdrawalsRecordForm");
  Ok("step 1");
  const std::string unreadable = Texts();
  EXPECT_THAT(unreadable, HasSubstr("The connection failed."));
  EXPECT_THAT(unreadable, Not(HasSubstr("Under review")));
}

TEST_F(CashoutFlowTest, TheLuckyOfferHoldsTheLevelsClockAndRedeemsThroughItsOwnOrder) {
  Start("us", core::Decimal(0), 0, true, 57);
  Tap("MainForm/varPlay_btn");
  Ok("wait GameForm");
  for (int i = 0; i < 40 && Ok("board")["state"].AsString() != "gaming"; ++i) Ok("step 0.25");
  Ok("step 2");
  Ok("solve 1");  // the first pair starts the clock
  const std::string started = LevelClock();
  Ok("step 2");
  ASSERT_NE(LevelClock(), started);

  backend->OfferLuckyWithdraw();
  ASSERT_NO_FATAL_FAILURE(AwaitOffer());
  Ok("step 1");
  const std::string frozen = LevelClock();
  Ok("step 3");
  EXPECT_EQ(LevelClock(), frozen);
  Shot("lucky");
  EXPECT_THAT(Texts(), HasSubstr("0/1"));

  // Redeem before the videos: a toast and no order.
  Tap("LuckyWithdrawForm/Btn_redeem");
  Ok("step 0.5");
  EXPECT_THAT(Texts(), HasSubstr("Watch two short videos"));
  Ok("ad reward");
  // Each video, watched to its end, marks its condition once the backend has heard of it.
  for (const int condition : {2, 3}) {
    const auto met = [this, condition] {
      return Texts().find(fmt::format(
                 R"("LuckyWithdrawForm/panel/conditions/condition_{0}/num","text":"1/1")", condition)) !=
             std::string::npos;
    };
    Tap(fmt::format("LuckyWithdrawForm/Btn_condition_{0}", condition));
    for (int i = 0; i < 40 && !met(); ++i) Ok("step 0.5");
    EXPECT_TRUE(met()) << condition;
    Ok("step 2");  // the next video loads
  }
  EXPECT_EQ(LevelClock(), frozen);
  Tap("LuckyWithdrawForm/Btn_redeem");
  Ok("wait WithdrawAccountForm");
  Ok("step 0.5");
  FillKyc("Ana Souza", "11987654321", "ana@example.com");
  Type(std::string(kPix) + "bg/Input/cpfid/cpfidInput", "12345678909");
  Tap(std::string(kPix) + "btn_confirm");
  Send();
  EXPECT_EQ(LastOrder().Dump(),
            WithUser(R"({"user_id":@,"payout_type":33,"name":"Ana Souza","phone":"11987654321",)"
                     R"("email":"ana@example.com","account_type":60,"account":"12345678909",)"
                     R"("cpf_id":"12345678909","is_lucky":1,"amount":{"id":10001,"num":1,"type":1}})",
                     User().UserID));
  // The offer is spent: the re-check closes it, and the level's clock runs again.
  Tap("SubmitSuccessPopupForm/Btn_comfrim");
  Ok("wait WithdrawalsRecordForm");
  Ok("step 1");
  EXPECT_FALSE(ui::UIExtension::HasUIForm(UI(), ui::UIFormId::LuckyWithdrawForm));
  Tap("WithdrawalsRecordForm/MainUI/Top/btn_close");
  Ok("step 3");
  EXPECT_NE(LevelClock(), frozen);  // the level's clock runs again

  const std::string logged = Log();
  for (const std::string& secret : kSecrets) EXPECT_THAT(logged, Not(HasSubstr(secret))) << secret;
}

TEST_F(CashoutFlowTest, TheFifthWinBringsTheOfferOverTheNextLevelWhoseClockWaitsAndLeavesItsEntryAtHome) {
  Start("us", core::Decimal(0), 0, true, 57);
  backend->EditPlayer([](backend::Player& player) { player.totalWins = 4; });
  EXPECT_THAT(Texts(), Not(HasSubstr("Lucky cash")));
  const auto play = [this] {
    for (int i = 0; i < 40 && Ok("board")["state"].AsString() != "gaming"; ++i) Ok("step 0.25");
    Ok("step 2");
  };
  Tap("MainForm/varPlay_btn");
  Ok("wait GameForm");
  play();
  EXPECT_EQ(Ok("solve")["state"].AsString(), "win");
  Ok("wait GameSuccessForm 20");
  Ok("step 3");
  EXPECT_FALSE(IsOpen(ui::UIFormId::LuckyWithdrawForm)) << "the win is not counted before it is reported";

  // The result's continue reports the fifth win; its answer brings the offer over the next level.
  Tap("GameSuccessForm/varContinue_btn");
  ASSERT_NO_FATAL_FAILURE(AwaitOffer());
  EXPECT_EQ(backend->GetPlayer().totalWins, 5);
  // The result counts its gold up and makes way for the next level, under the offer or before it came.
  for (int i = 0; i < 40 && IsOpen(ui::UIFormId::GameSuccessForm); ++i) Ok("step 0.25");
  EXPECT_FALSE(IsOpen(ui::UIFormId::GameSuccessForm));
  Ok("step 1");
  EXPECT_EQ(Topmost(), "LuckyWithdrawForm");
  EXPECT_TRUE(IsOpen(ui::UIFormId::GameForm));
  EXPECT_THAT(Texts(), HasSubstr("0/1"));
  const std::string waiting = LevelClock();
  Ok("step 5");
  EXPECT_EQ(LevelClock(), waiting) << "the next level's clock waits under the offer";
  Shot("lucky_after_win");
  Tap("LuckyWithdrawForm/Btn_close");
  Ok("step 1");
  EXPECT_FALSE(IsOpen(ui::UIFormId::LuckyWithdrawForm));
  play();
  Ok("solve 1");
  const std::string started = LevelClock();
  Ok("step 2");
  EXPECT_NE(LevelClock(), started) << "and runs once the offer is closed";

  // At home the offer waits behind its entry in the activity column, which opens it again.
  TapEndingIn("varSet");
  Ok("wait GameSettingForm");
  Ok("step 0.5");
  TapEndingIn("varHome");
  Ok("wait MainForm");
  Ok("step 2");
  EXPECT_THAT(Texts(), HasSubstr("Lucky cash"));
  TapEndingIn("lucky_withdraw_btn");
  ASSERT_NO_FATAL_FAILURE(AwaitOffer());
  Ok("step 1");
  EXPECT_EQ(Topmost(), "LuckyWithdrawForm");
  // The home screen's own handler opens it too.
  Tap("LuckyWithdrawForm/Btn_close");
  Ok("step 1");
  ASSERT_FALSE(IsOpen(ui::UIFormId::LuckyWithdrawForm));
  auto* home = dynamic_cast<ui::MainForm*>(ui::UIExtension::GetUIForm(UI(), ui::UIFormId::MainForm));
  ASSERT_TRUE(home);
  home->OnClickOpenLuckyWithdraw();
  ASSERT_NO_FATAL_FAILURE(AwaitOffer());
}

TEST_F(CashoutFlowTest, TheWithdrawGuideFollowsTheTutorialAndBackLeavesItWithThePanelsInPlace) {
  Start("us", core::Decimal(5000), 0, /*withdrawGuideDone=*/false);
  ASSERT_TRUE(
      dynamic_cast<ui::MainForm*>(ui::UIExtension::GetUIForm(UI(), ui::UIFormId::MainForm))->IsGuideing());
  Tap("MainForm/varWithdraw");
  Ok("wait WithdrawForm");
  Ok("step 1");
  ASSERT_TRUE(Screen()->IsGuideing());
  Shot("guide");
  // Each step lifts one panel above the veil, and puts the last one back.
  EXPECT_NE(Screen()->Object().Find("GuideMask/coin_anchor/gold"), nullptr);
  Tap("WithdrawForm/GuideBtn");
  EXPECT_NE(Screen()->Object().Find("content/balance/gold"), nullptr);
  EXPECT_NE(Screen()->Object().Find("GuideMask/other/levels"), nullptr);
  Tap("WithdrawForm/Back");
  Ok("step 0.5");
  EXPECT_EQ(Topmost(), "MainForm");

  Tap("MainForm/varWithdraw");
  Ok("wait WithdrawForm");
  Ok("step 1");
  ASSERT_TRUE(Screen()->IsGuideing());
  EXPECT_NE(Screen()->Object().Find("content/levels"), nullptr);  // closing put the tiers back
  for (int step = 0; step < 3; ++step) {
    Tap("WithdrawForm/GuideBtn");
    Ok("step 0.3");
    if (step == 1) Shot("guide_methods");
  }
  EXPECT_FALSE(Screen()->IsGuideing());
  Ok("step 1");
  EXPECT_EQ(backend->Requests("guide/report_progress").back().Params()["guide_id"].ToText(), "201");
  EXPECT_TRUE(User().IsGuideDone(data::UserInfos::kWithdrawGuide));
  Tap(std::string(kMethods) + "32");
  EXPECT_EQ(Screen()->SelectedLevel()->id, 2);
}

TEST_F(CashoutFlowTest, ConfirmedAccountsLockTheirPanelUnlessTheirTypeIsGoneAndAMethodWithoutAPanelSaysSo) {
  Start("us", core::Decimal(300000));
  // The backend confirms a PIX e-mail key, and offers a method that this game has no panel for.
  const auto confirm = [this](int type) {
    backend->Rewrite("withdrawal/config", [type](Json& reply) {
      Json& data = reply.At("data");
      data.At("confirm_account")
          .Set("pix",
               Json::Object(
                   {{"account_type", type}, {"account", "ana@example.com"}, {"cpf_id", "12345678909"}}));
      data.Set("payout_type_config", Json::Array({35, 33, 32, 34}));
      Json method = data["withdraw_config"][0];
      method.Set("id", 35);
      data.At("withdraw_config").Add(std::move(method));
    });
  };
  confirm(62);
  OpenWithdrawScreen();
  Choose(33, 1);
  FillKyc("Ana Souza", "11987654321", "ana@example.com");
  auto* account =
      dynamic_cast<WithdrawAccountForm*>(ui::UIExtension::GetUIForm(UI(), ui::UIFormId::WithdrawAccountForm));
  ASSERT_NE(account, nullptr);
  engine::SceneObject& pix = account->Object().At("type_33/bg/Input");
  EXPECT_FALSE(pix.At("cpfid/cpfidInput").Get<engine::InputField>().IsInteractable());
  EXPECT_EQ(pix.At("other/otherInput").Get<engine::InputField>().Value(), "ana@example.com");
  EXPECT_FALSE(pix.At("account_type/type/Dropdown").Get<WithdrawCheckDropdown>().IsInteractable());
  Tap(std::string(kPix) + "btn_confirm");
  Send();
  EXPECT_EQ(LastOrder()["account_type"].AsInt(), 62);
  EXPECT_EQ(LastOrder()["account"].AsString(), "ana@example.com");
  Tap("SubmitSuccessPopupForm/Btn_comfrim");
  Ok("wait WithdrawalsRecordForm");
  Tap("WithdrawalsRecordForm/MainUI/Top/btn_close");

  // A confirmed key of a type no longer offered: the panel is the player's to fill.
  backend->ClearFaults();
  confirm(63);
  Tap("WithdrawForm/Back");
  OpenWithdrawScreen();
  Choose(33, 1);
  Tap(std::string(kKyc) + "btn_confirm");
  Ok("step 0.5");
  EXPECT_TRUE(pix.At("cpfid/cpfidInput").Get<engine::InputField>().IsInteractable());
  EXPECT_TRUE(pix.At("account_type/type/Dropdown").Get<WithdrawCheckDropdown>().IsInteractable());
  Type(std::string(kPix) + "bg/Input/cpfid/cpfidInput", "1");
  Ok("tap 540 1850");  // beside the panel: the first tap after typing only puts the keyboard away
  Ok("step 0.5");
  EXPECT_TRUE(IsOpen(ui::UIFormId::WithdrawAccountForm));
  Ok("tap 540 1850");
  Ok("step 0.5");
  EXPECT_FALSE(IsOpen(ui::UIFormId::WithdrawAccountForm));

  // The method without a panel: an error in the log, a word to the player, and no form left open.
  Tap(std::string(kMethods) + "35");
  Tap("WithdrawForm/Btn_withdrawal");
  Ok("step 0.5");
  EXPECT_THAT(Texts(), HasSubstr("This way to get paid is not available yet."));
  EXPECT_THAT(Log(), HasSubstr("The account form has no panel for payout method 35"));
  EXPECT_FALSE(IsOpen(ui::UIFormId::WithdrawAccountForm));
}

class CashoutLanguageTest : public CashoutFlowTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(CashoutLanguageTest, EveryFormReadsWholeEvenWithAHugeBalance) {
  Start(GetParam(), core::Decimal(2000000000));
  const auto check = [this](const char* form) {
    SCOPED_TRACE(form);
    Ok("step 0.6");
    EXPECT_THAT(Texts(), Not(HasSubstr("<NoKey>")));
    EXPECT_THAT(OverflowingTexts(), ::testing::IsEmpty());
    Shot(form);
  };
  OpenWithdrawScreen();
  check("withdraw");
  Tap("WithdrawForm/Btn_policy");
  Ok("wait WithDrawPolicyForm");
  check("rules");
  Tap("WithDrawPolicyForm/Close");
  Choose(33, 3);
  check("kyc");
  FillKyc("Ana", "1", "a@b.c");
  Tap(std::string(kPix) + "bg/Input/account_type/type/Dropdown");
  Ok("step 0.3");
  TapEndingIn("Dropdown List/Viewport/Content/Item 2");
  check("pix");
  Type(std::string(kPix) + "bg/Input/cpfid/cpfidInput", "12345678909");
  Type(std::string(kPix) + "bg/Input/other/otherInput", "a.very.long.address.for.mail@example.com");
  Tap(std::string(kPix) + "btn_confirm");
  Ok("wait WithdrawConfirmForm");
  check("confirm");
  Send();
  check("success");
  Tap("SubmitSuccessPopupForm/Btn_comfrim");
  Ok("wait WithdrawalsRecordForm");
  check("records");
  Tap("WithdrawalsRecordForm/MainUI/Top/btn_close");
  Tap("WithdrawForm/Back");
  backend->OfferLuckyWithdraw();
  ASSERT_NO_FATAL_FAILURE(AwaitOffer());
  Ok("step 1");
  check("lucky");
  Tap("LuckyWithdrawForm/Btn_close");
  Ok("step 0.5");
  EXPECT_THAT(Texts(), HasSubstr(GetParam() == "us" ? "Lucky cash" : "Saque da sorte"));  // its entry stays
  Shot("home_lucky_entry");
  Tap("MainForm/varInvite_btn");
  Ok("wait InviteForm");
  Ok("step 1");
  Tap("InviteForm/varHeart_Btn");
  Ok("wait HeartRuleForm");
  check("hearts_rules");
  Tap("HeartRuleForm/varBtn_now");
  Ok("wait WithdrawForm");
  Ok("step 1");
  check("withdraw_hearts");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CashoutLanguageTest, ::testing::Values("us", "br"));

}  // namespace
}  // namespace cashout
