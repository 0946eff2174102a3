// Cash-out's traffic and state: it opens the withdraw screen for one of the two balances, sends the
// configuration, order and record requests of the current kind, turns their replies into the model,
// the balances, toasts and events, and hands the cash-out screens and the lucky offer one WithdrawModel.
// Start-up waits for its first configuration.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/SceneSingleton.h"
#include "cashout/WithdrawModel.h"
#include "cashout/WithdrawRecords.h"
#include "engine/task/Lifetime.h"

namespace cashout {

class WithdrawManager final : public app::SceneSingleton<WithdrawManager> {
 public:
  static constexpr const char* kConfigPath = "withdrawal/config";
  static constexpr const char* kInviteConfigPath = "invite/withdrawal_config";
  static constexpr const char* kCreateOrderPath = "withdrawal/create_order";
  static constexpr const char* kInviteCreateOrderPath = "invite/withdrawal_create_order";
  static constexpr const char* kQueryOrderPath = "withdrawal/query_order";
  static constexpr const char* kInviteQueryOrderPath = "invite/withdrawal_query_order";
  /// The record query asks for the first page of this many.
  static constexpr const char* kRecordPage = "1";
  static constexpr const char* kRecordPageSize = "10";
  static constexpr int kDefaultNormalWithdrawMinAmount = WithdrawModel::kDefaultNormalWithdrawMinAmount;

  /// The paths of a kind.
  static const char* ConfigPath(WithdrawType kind);
  static const char* CreateOrderPath(WithdrawType kind);
  static const char* QueryOrderPath(WithdrawType kind);

  /// Makes `type` the kind of every later request. While the level screen is open nothing opens and
  /// `callback` is not called; otherwise the withdraw screen opens and `callback` runs at once.
  void OpenWithdrawForm(WithdrawType type, std::function<void()> callback);
  /// Holds the withdraw screen's selected method and tier as the player's choice, then opens the account
  /// form; nothing opens while the loaded configuration lacks the selection.
  void OpenWithdrawAccountForm();
  /// Holds the lucky offer (its method, first tier and amount, on the gold) as the choice and opens the
  /// account form.
  void OpenLuckyWithdrawAccountForm(int methodId, const WithdrawTypeConfig& offer);
  void OpenWithdrawRecordForm();

  /// Asks for the configuration of the current kind. `callback` hears true once an accepted reply is
  /// stored; false for a refusal (its message is toasted), an unreadable reply or a transport failure. A
  /// second request supersedes the first, whose callback is then never called.
  void RequestWithdrawData(std::function<void(bool)> callback);
  /// Sends the pending order with the choice laid over it. Accepted: the success popup opens and the
  /// kind's balance becomes the reply's. Refused: its message is toasted. Unreadable or undelivered: the
  /// network error is toasted. `callback` hears true only for an acceptance. While an order awaits its
  /// reply another is not sent, and its callback hears false.
  void SubmitWithdrawInfo(std::function<void(bool)> callback);
  /// Asks for the records of the current kind; `callback` hears true once they are stored. A refused or
  /// unreadable reply is toasted and heard as false; a transport failure is left to the pipeline's form.
  void RequestWithdrawRecordInfo(std::function<void(bool)> callback);

  /// An order has been sent and its reply has not come.
  bool IsOrderPending() const { return m_OrderPending; }

  WithdrawModel& Model() { return m_Model; }
  const WithdrawModel& Model() const { return m_Model; }
  WithdrawType GetWithdrawType() const { return m_WithdrawType; }
  void SetWithdrawType(WithdrawType type) { m_WithdrawType = type; }
  /// The port of `ports` for the current kind.
  std::string GetWithdrawPort(const WithDrawRequestBase& ports) const;

  /// The message of the last refused configuration; empty when none came.
  const std::string& RefusalMessage() const { return m_RefusalMessage; }
  /// The smallest coin price of a first tier, as the level's success screen shows it.
  int NormalWithdrawMinAmount() const { return m_Model.NormalWithdrawMinAmount; }

 protected:
  void OnDestroy() override;

 private:
  void WithdrawConfigHandle(const std::string& text, WithdrawType kind);
  void CreateWithdrawOrderHandle(const std::string& text, WithdrawType kind);
  void WitdrawRecordHandle(const std::string& text, WithdrawType kind);
  void UpdateUserCurrencyInformation(WithdrawType kind, const data::RewardItem& wealth);

  WithdrawModel m_Model;
  WithdrawType m_WithdrawType = WithdrawType::Normal;
  std::string m_RefusalMessage;
  bool m_OrderPending = false;

  engine::Lifetime m_ConfigRequest;
  engine::Lifetime m_OrderRequest;
  engine::Lifetime m_RecordRequest;
  std::function<void(bool)> m_RequestConfigCallback;
  std::function<void(bool)> m_RequestSubmitInfoCallback;
  std::function<void(bool)> m_RequestRecordInfoCallback;

  std::optional<int> m_WithdrawFormSeriaId;
  std::optional<int> m_WithdrawAccountFormSeriaId;
  std::optional<int> m_WithdrawRecordFormSeriaId;
};

}  // namespace cashout
