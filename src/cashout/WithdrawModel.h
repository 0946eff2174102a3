// What cash-out knows: the configuration last loaded, the records last listed, the method and tier the
// withdraw screen has selected, and the pending order that the account form fills and the confirmation
// sends. One model lives with WithdrawManager; the screens and the lucky offer share it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cashout/WithdrawRecords.h"
#include "data/RewardItem.h"

namespace cashout {

/// What the player chose when they pressed withdraw, or redeemed the lucky offer. The order carries its
/// method, tier and amount whatever configuration or offer arrives while the account and confirmation
/// forms are open.
struct WithdrawChoice {
  WithdrawType kind = WithdrawType::Normal;
  int methodId = 0;
  int levelId = 0;
  data::RewardItem amount;
  /// The method's settings as they stood: the KYC need and the account types.
  WithdrawTypeConfig method;
  bool isLucky = false;
};

class WithdrawModel {
 public:
  /// The smallest normal withdrawal until a configuration of the gold names one.
  static constexpr int kDefaultNormalWithdrawMinAmount = 100000;

  /// Why a configuration's data can't be used (no methods, a method without tiers, a rate of 0), or none.
  static std::optional<std::string> CheckWithdrawConfig(const ::cashout::WithdrawInfoData& config);

  void SetWithdrawConfigInfo(::cashout::WithdrawInfoData config) { WithdrawInfoData = std::move(config); }
  void SetWithdrawRecords(std::vector<WithdrawRecord> records) { WithdrawRecords = std::move(records); }
  void SetCurrentWithdrawMethondId(int methodId) { CurrentSelectWithdrawMethondId = methodId; }
  void SetCurrentWitdrawLevelId(int levelId) { CurrentSelectWithdrawLevelId = levelId; }

  /// Writes user id, name, phone and e-mail of the pending order.
  void SetUserKycInfo(const std::string& name, const std::string& phone, const std::string& email);
  /// Writes user id, account type and account, and the method: the chosen one, else the selected one.
  void SetWithdrawAccountInfo(int accountType, const std::string& account);
  void SetWithdrawCpfidInfo(const std::string& cpfId);
  /// The amount of the chosen tier; without a choice, the first tier of the selected method whose id is the
  /// selected tier. The amount stays as it was when neither is found.
  void SetWithdrawAmount();
  void SetWithdrawAmount(const data::RewardItem& amount) { CreateWithdrawOrderData.amount = amount; }
  void SetIsLuckyWithdraw(int isLucky) { CreateWithdrawOrderData.is_lucky = isLucky; }

  /// Holds the selected method and tier of the loaded configuration as the player's choice; false, and no
  /// choice, when the configuration lacks either. The order is not lucky.
  bool ChooseSelected(WithdrawType kind);
  /// Holds the lucky offer as the choice: its method, its first tier and that tier's amount, always the
  /// gold. The method's settings come from the loaded configuration when it offers the method, else from
  /// the offer.
  void ChooseLucky(int methodId, const WithdrawTypeConfig& offer);
  const std::optional<WithdrawChoice>& Choice() const { return m_Choice; }
  void ForgetChoice() { m_Choice.reset(); }
  /// The pending order with the choice's method, amount and lucky mark laid over it.
  ::cashout::CreateWithdrawOrderData OrderToSend() const;

  /// The entry of the selected method, else the first; null without one.
  const WithdrawTypeConfig* GetCurrentWithdrawTypeInfo() const;
  /// The chosen method's settings while a choice is held, else GetCurrentWithdrawTypeInfo().
  const WithdrawTypeConfig* GetChosenWithdrawTypeInfo() const;
  /// The tiers of the method with that id; null without one.
  const std::vector<WithdrawLevelInfo>* GetLevelItemInfoByMethodId(int methodId) const;
  /// The first tier with that id under the method with that id; null without one. This is the tier an
  /// order of that method pays.
  const WithdrawLevelInfo* GetLevelInfo(int methodId, int levelId) const;
  /// Every tier of every method whose id is `levelId`, methods in configuration order.
  void GetWithdrawAmountById(int levelId, std::vector<WithdrawLevelInfo>& levels) const;
  /// The entry with that id into `config`; false without one.
  bool GetWithdrawTypeConfig(int methodId, WithdrawTypeConfig& config) const;
  /// The currency of the first method; empty without one.
  std::string GeiWithdrawCurrencySymbol() const;
  int GetMinimumWithdrawalAmount() const { return NormalWithdrawMinAmount; }
  /// The smallest price of a first tier over the methods; kept only when above 0.
  void UpdateNomralWithdarwMinAmount(const ::cashout::WithdrawInfoData& config);

  /// Drops the configuration, the records, the pending order and the choice.
  void OnDestory();

  /// The data of the last accepted configuration, of whichever kind was asked last.
  std::optional<::cashout::WithdrawInfoData> WithdrawInfoData;
  /// The records of the last accepted query.
  std::vector<WithdrawRecord> WithdrawRecords;
  int CurrentSelectWithdrawMethondId = 0;
  int CurrentSelectWithdrawLevelId = 0;
  /// The pending order: each field keeps its last written value.
  ::cashout::CreateWithdrawOrderData CreateWithdrawOrderData;
  /// The smallest coin price of a first tier; the level's success screen reads it.
  int NormalWithdrawMinAmount = kDefaultNormalWithdrawMinAmount;

 private:
  std::optional<WithdrawChoice> m_Choice;
};

}  // namespace cashout
