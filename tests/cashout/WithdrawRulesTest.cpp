// Cash-out's plain rules: what a balance is worth, the smallest price of a withdrawal, which tier an order
// pays when tier ids repeat across methods, which configurations can't be used, and the lucky offer's texts.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "cashout/LuckyWithdrawController.h"
#include "cashout/WithdrawExchange.h"
#include "cashout/WithdrawModel.h"
#include "core/Culture.h"
#include "core/Record.h"

namespace cashout {
namespace {

WithdrawLevelInfo Tier(int id, const char* amount, int gold) {
  WithdrawLevelInfo tier;
  tier.id = id;
  tier.amount.num = core::Decimal(amount);
  tier.gold = gold;
  return tier;
}

WithdrawTypeConfig Method(int id, std::vector<WithdrawLevelInfo> tiers, const char* currency = "R$") {
  WithdrawTypeConfig method;
  method.id = id;
  method.currency_type = currency;
  method.level_infos = std::move(tiers);
  return method;
}

WithdrawInfoData Config(std::vector<WithdrawTypeConfig> methods, int rate = 10000) {
  WithdrawInfoData config;
  config.exchange_rate = rate;
  for (const auto& method : methods) config.payout_type_config.push_back(method.id);
  config.withdraw_config = std::move(methods);
  return config;
}

TEST(WithdrawRulesTest, ABalanceIsWorthItsMoneyCutNotRoundedAndNoBalanceIsTooLarge) {
  const struct {
    const char* gold;
    int rate;
    const char* english;
    const char* brazilian;
  } cases[] = {
      {"12345", 10000, "≈$1.23", "≈$1,23"},
      {"123", 10000, "≈$0.012", "≈$0,012"},
      {"5000", 10000, "≈$0.5", "≈$0,5"},
      {"0", 10000, "≈$0", "≈$0"},
      {"19999", 10000, "≈$1.99", "≈$1,99"},
      {"9999999", 10000, "≈$999.99", "≈$999,99"},
      // Far beyond what a 32-bit step could hold.
      {"123456789012345678", 10000, "≈$12345678901234.56", "≈$12345678901234,56"},
      {"500", 0, "-", "-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NormalExchangeText(core::Decimal(c.gold), c.rate, "$", core::Culture::English()), c.english)
        << c.gold;
    EXPECT_EQ(NormalExchangeText(core::Decimal(c.gold), c.rate, "$", core::Culture::Brazilian()), c.brazilian)
        << c.gold;
  }
  const struct {
    const char* balance;
    int rate;
    const char* money;
  } invites[] = {{"1234", 100, "12.34"},
                 {"99", 100, "0.99"},
                 {"5", 1000, "0.005"},
                 {"12.349", 1, "12.34"},
                 {"0.0129", 1, "0.012"},
                 {"0", 1, "0"},
                 {"987654321987654321", 1, "987654321987654321"},
                 {"5", 0, "-"}};
  for (const auto& c : invites) {
    EXPECT_EQ(InviteExchangeMoneyText(core::Decimal(c.balance), c.rate), c.money)
        << c.balance << "/" << c.rate;
  }
}

TEST(WithdrawRulesTest, TheSmallestWithdrawalIsTheCheapestFirstTierAndAFreeOneChangesNothing) {
  WithdrawModel model;
  EXPECT_EQ(model.NormalWithdrawMinAmount, 100000);
  model.UpdateNomralWithdarwMinAmount(
      Config({Method(33, {Tier(1, "1", 500)}), Method(32, {Tier(2, "1", 300), Tier(3, "1", 100)}),
              Method(34, {Tier(1, "1", 800)})}));
  EXPECT_EQ(model.NormalWithdrawMinAmount, 300);
  model.UpdateNomralWithdarwMinAmount(
      Config({Method(33, {Tier(1, "1", 900)}), Method(32, {Tier(1, "1", 0)})}));
  EXPECT_EQ(model.NormalWithdrawMinAmount, 300);
}

TEST(WithdrawRulesTest, TheChosenMethodsOwnTierIsPaidWhenTierIdsRepeatAcrossMethods) {
  WithdrawModel model;
  model.SetWithdrawConfigInfo(Config({Method(33, {Tier(1, "0.1", 1000), Tier(2, "10", 100000)}, "R$"),
                                      Method(32, {Tier(2, "20", 200000)}, "$")}));
  std::vector<WithdrawLevelInfo> sameId;
  model.GetWithdrawAmountById(2, sameId);
  ASSERT_EQ(sameId.size(), 2u);
  EXPECT_EQ(sameId[0].amount.num, core::Decimal(10)) << "configuration order";
  EXPECT_EQ(model.GeiWithdrawCurrencySymbol(), "R$");

  model.SetCurrentWithdrawMethondId(32);
  model.SetCurrentWitdrawLevelId(2);
  ASSERT_NE(model.GetLevelInfo(32, 2), nullptr);
  EXPECT_EQ(model.GetLevelInfo(32, 2)->gold, 200000);
  EXPECT_EQ(model.GetCurrentWithdrawTypeInfo()->currency_type, "$");
  ASSERT_TRUE(model.ChooseSelected(WithdrawType::Normal));
  model.SetWithdrawAccountInfo(62, "ana@example.com");
  model.SetWithdrawAmount();
  EXPECT_EQ(model.CreateWithdrawOrderData.amount->num, core::Decimal(20));

  // A selection the configuration does not have is no choice; without one the amount stays.
  model.SetCurrentWitdrawLevelId(1);
  EXPECT_FALSE(model.ChooseSelected(WithdrawType::Normal));
  model.SetWithdrawAmount();
  EXPECT_EQ(model.CreateWithdrawOrderData.amount->num, core::Decimal(20));
  model.SetCurrentWithdrawMethondId(99);
  EXPECT_EQ(model.GetCurrentWithdrawTypeInfo()->id, 33) << "an unknown method falls back to the first";
  EXPECT_EQ(model.GetLevelItemInfoByMethodId(99), nullptr);
}

TEST(WithdrawRulesTest, AConfigurationWithoutARateOrWithoutTiersCannotBeUsed) {
  EXPECT_FALSE(WithdrawModel::CheckWithdrawConfig(Config({Method(33, {Tier(1, "1", 5)})})));
  EXPECT_TRUE(WithdrawModel::CheckWithdrawConfig(Config({Method(33, {Tier(1, "1", 5)})}, 0)));
  EXPECT_TRUE(WithdrawModel::CheckWithdrawConfig(Config({Method(33, {Tier(1, "1", 5)})}, -3)));
  EXPECT_TRUE(WithdrawModel::CheckWithdrawConfig(Config({Method(33, {Tier(1, "1", 5)}), Method(32, {})})));
  EXPECT_TRUE(WithdrawModel::CheckWithdrawConfig(Config({})));
  // As read from a reply: the fields that are not read may be missing, the rest may not.
  EXPECT_NO_THROW(core::FromJsonText<WithdrawInfoData>(
      R"({"checked_payout_type":33,"exchange_rate":1,"payout_type_config":[33],"withdraw_config":[]})"));
  // A balance past any integer's range leaves the configuration readable.
  EXPECT_NO_THROW(core::FromJsonText<WithdrawInfoData>(
      R"({"checked_payout_type":33,"exchange_rate":1,"payout_type_config":[33],"withdraw_config":[],)"
      R"("current_get_gold":98765432109876543210})"));
  EXPECT_THROW(
      core::FromJsonText<WithdrawInfoData>(R"({"checked_payout_type":33,"payout_type_config":[33]})"),
      core::JsonError);
}

TEST(WithdrawRulesTest, TheLuckyOffersAmountAndCountdownReadAsThePopupShowsThem) {
  EXPECT_EQ(LuckyWithdrawController::OfferAmountText({Method(33, {Tier(1, "0.50", 0)}, "$")}), "$0.5 USD");
  EXPECT_EQ(LuckyWithdrawController::OfferAmountText({Method(33, {Tier(1, "1", 0)}, "R$")}), "R$1 ");
  EXPECT_EQ(LuckyWithdrawController::OfferAmountText({}), "");
  EXPECT_EQ(LuckyWithdrawController::FormatCountDown(90061), "01:01:01");
  EXPECT_EQ(LuckyWithdrawController::FormatCountDown(59.9996), "00:01:00");
  EXPECT_EQ(LuckyWithdrawController::FormatCountDown(3599.4), "00:59:59");
  EXPECT_EQ(LuckyWithdrawController::FormatCountDown(-2), "00:00:00");
  EXPECT_TRUE(LuckyWithdrawController::IsConditionDone(std::vector<int>{1009, 1008}, 1008));
  EXPECT_FALSE(LuckyWithdrawController::IsConditionDone(std::vector<int>{1008}, 1009));
  EXPECT_FALSE(LuckyWithdrawController::IsConditionDone(std::nullopt, 1008));
}

}  // namespace
}  // namespace cashout
