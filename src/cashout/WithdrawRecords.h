// The records of cash-out as the backend sends and reads them: the configuration of the payout methods and
// their amount tiers, the order, its reply, and the withdrawal records. Payout methods (32 PayPal, 33 PIX,
// 34 Pagbank) and account types (60 CPF, 61 phone, 62 e-mail) are the backend's numbers; the client keeps
// no list of them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Decimal.h"
#include "core/Describe.h"
#include "data/RewardItem.h"
#include "net/RequestPublicData.h"
#include "net/WebRequestConfigBase.h"
#include "net/WebResponse.h"

namespace cashout {

/// Which balance is cashed out: the invitation balance or the gold. It picks the paths and the balance an
/// accepted order replaces.
enum class WithdrawType : int {
  Invite = 0,
  Normal = 1,
};

/// The state of a withdrawal record.
enum class RecordStatus : int {
  Success = 74,
  Fail = 75,
  UnderReview = 78,
};

/// The account type that is the CPF itself.
inline constexpr int kCpfAccountType = 60;

// Requests. Every body is the public block and these params, keys in this order.

struct WithdrawRequestParamsData {
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(WithdrawRequestParamsData, (), (user_id))
using WithdrawRequestBody = net::RequestBody<WithdrawRequestParamsData>;
/// "withdrawal/config" and "invite/withdrawal_config".
struct WithDrawRequest final : net::WebRequestConfig<WithdrawRequestParamsData> {};

/// The order. One instance lives with the model; each field keeps its last written value from order to
/// order. Strings stay null until first written.
struct CreateWithdrawOrderData {
  int user_id = 0;
  int payout_type = 0;
  std::optional<std::string> name;
  std::optional<std::string> phone;
  std::optional<std::string> email;
  int account_type = 0;
  std::optional<std::string> account;
  std::optional<std::string> cpf_id;
  /// 1 only on the order of a lucky redeem.
  int is_lucky = 0;
  std::optional<data::RewardItem> amount;
};
BOOST_DESCRIBE_STRUCT(CreateWithdrawOrderData, (),
                      (user_id, payout_type, name, phone, email, account_type, account, cpf_id, is_lucky,
                       amount))
using CreateWithdrawInfoBody = net::RequestBody<CreateWithdrawOrderData>;
/// "withdrawal/create_order" and "invite/withdrawal_create_order".
struct CreateWithdrawOrderRequest final : net::WebRequestConfig<CreateWithdrawOrderData> {};

struct QueryWithdrawalRequestParamsData {
  int user_id = 0;
  std::optional<std::string> page;
  std::optional<std::string> page_size;
};
BOOST_DESCRIBE_STRUCT(QueryWithdrawalRequestParamsData, (), (user_id, page, page_size))
using QueryWithdrawalRequestBody = net::RequestBody<QueryWithdrawalRequestParamsData>;
/// "withdrawal/query_order" and "invite/withdrawal_query_order".
struct QueryWithDrawRequest final : net::WebRequestConfig<QueryWithdrawalRequestParamsData> {};

// The configuration.

struct WithdrawLevelInfo {
  /// The money paid out, in `num`.
  data::RewardItem amount;
  int available_times = 0;
  /// The tier's price in coins (or invitation units).
  int gold = 0;
  /// The tier's id; the same id may occur under several methods.
  int id = 0;

  static constexpr core::FieldNames kMayBeAbsent{"available_times"};
};
BOOST_DESCRIBE_STRUCT(WithdrawLevelInfo, (), (amount, available_times, gold, id))

struct WithdrawTypeConfig {
  /// The account types offered, in the dropdown's order.
  std::vector<int> account_type_config;
  /// Printed before amounts, such as "$".
  std::string currency_type;
  /// The payout method.
  int id = 0;
  /// The KYC panel comes before the account.
  bool kyc_necessary = false;
  /// The tiers in display order.
  std::vector<WithdrawLevelInfo> level_infos;

  static constexpr core::FieldNames kMayBeAbsent{"account_type_config", "kyc_necessary"};
};
BOOST_DESCRIBE_STRUCT(WithdrawTypeConfig, (),
                      (account_type_config, currency_type, id, kyc_necessary, level_infos))

struct WithdrawConfirmAccountItem {
  std::string account;
  std::string cpf_id;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(WithdrawConfirmAccountItem, (), (account, cpf_id))

struct PIXWithdrawConfirmAccountItem {
  int account_type = 0;
  std::string account;
  std::string cpf_id;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(PIXWithdrawConfirmAccountItem, (), (account_type, account, cpf_id))

struct KYCWithdrawConfirmAccountItem {
  std::string name;
  std::string phone;
  std::string email;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(KYCWithdrawConfirmAccountItem, (), (name, phone, email))

/// The accounts the backend has confirmed already; a present entry fills and locks its panel.
struct WithdrawConfirmAccount {
  std::optional<WithdrawConfirmAccountItem> pagbank;
  std::optional<WithdrawConfirmAccountItem> paypal;
  std::optional<WithdrawConfirmAccountItem> eth;
  std::optional<PIXWithdrawConfirmAccountItem> pix;
  std::optional<KYCWithdrawConfirmAccountItem> kyc;
};
BOOST_DESCRIBE_STRUCT(WithdrawConfirmAccount, (), (pagbank, paypal, eth, pix, kyc))

/// The configuration's data. A rate of 0 or a method without tiers makes it unreadable.
struct WithdrawInfoData {
  /// Shown beside the phone inputs.
  std::string area_code;
  /// The method selected when the withdraw screen fills itself.
  int checked_payout_type = 0;
  WithdrawConfirmAccount confirm_account;
  /// Coins (or invitation units) per unit of money.
  int exchange_rate = 0;
  /// The offered methods, in display order.
  std::vector<int> payout_type_config;
  std::vector<WithdrawTypeConfig> withdraw_config;
  /// The balance as the backend counts it, which may pass any integer's range; not read.
  core::Decimal current_get_gold;
  std::map<std::string, int> document_type_config;
  /// 1 allows the rating prompt.
  int is_pop_ups = 0;

  static constexpr core::FieldNames kMayBeAbsent{"area_code", "confirm_account", "current_get_gold",
                                                 "document_type_config", "is_pop_ups"};
};
BOOST_DESCRIBE_STRUCT(WithdrawInfoData, (),
                      (area_code, checked_payout_type, confirm_account, exchange_rate, payout_type_config,
                       withdraw_config, current_get_gold, document_type_config, is_pop_ups))

// Replies.

struct WithdrawOrderResultInfo {
  std::string custom_code;
  std::int64_t pay_id = 0;
  /// The new balance of the kind cashed out.
  data::RewardItem user_wealth;

  static constexpr core::FieldNames kMayBeAbsent{"custom_code", "pay_id"};
};
BOOST_DESCRIBE_STRUCT(WithdrawOrderResultInfo, (), (custom_code, pay_id, user_wealth))

struct WithdrawRecord {
  std::string account;
  data::RewardItem amount;
  std::string currency_type;
  /// The error code of a failed or pending withdrawal.
  int failure_reason = 0;
  /// Shown as received.
  std::string payment_time;
  /// Shown as received.
  std::string payout_type;
  /// A RecordStatus.
  int status = 0;
  std::string custom_code;

  static constexpr core::FieldNames kMayBeAbsent{"currency_type", "failure_reason", "custom_code"};
};
BOOST_DESCRIBE_STRUCT(WithdrawRecord, (),
                      (account, amount, currency_type, failure_reason, payment_time, payout_type, status,
                       custom_code))

using WithdrawConfigResultData = net::WebResponse<WithdrawInfoData>;
using CreateWithdrawOrderResultData = net::WebResponse<WithdrawOrderResultInfo>;
using QueryWithdrawData = net::WebResponse<std::vector<WithdrawRecord>>;

// Two records that nothing reads; they stay with the others for the backend's sake.

struct WithdrawConfig {
  std::string amount;
  int available_times = 0;
  int checked_pay = 0;
  std::string currency_type;
  int gold = 0;
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(WithdrawConfig, (), (amount, available_times, checked_pay, currency_type, gold, id))

struct WithDrawRequestBase {
  std::string normalPort;
  std::string invitePort;
};
BOOST_DESCRIBE_STRUCT(WithDrawRequestBase, (), (normalPort, invitePort))

}  // namespace cashout
