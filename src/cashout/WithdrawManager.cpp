#include "cashout/WithdrawManager.h"

#include <optional>
#include <string>
#include <utility>

#include "app/events/GlobalNotifyGoldUpdateEventArgs.h"
#include "app/events/NotifyUpdateInviteAmountEventArgs.h"
#include "app/events/NotifyUpdateUserInfoEventArgs.h"
#include "app/utility/OneRequest.h"
#include "app/utility/Tools.h"
#include "core/Log.h"
#include "data/DataUserInfoManager.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "net/ReadReply.h"
#include "ui/UIExtension.h"
#include "ui/UIFormId.h"

namespace cashout {
namespace {

constexpr const char* kNetworkError = "Common_Network_Error_Trost";

framework::UIComponent& Forms() {
  return framework::Framework::Get<framework::UIComponent>();
}

data::UserInfos& User() {
  return data::DataUserInfoManager::Instance().User();
}

void ShowNetworkError() {
  app::Tools::ShowTipsPopupForm(
      framework::Framework::Get<framework::LocalizationComponent>().GetString(kNetworkError));
}

/// Hands the callback over once: the field is empty before it runs.
void Answer(std::function<void(bool)>& callback, bool result) {
  if (auto run = std::exchange(callback, nullptr)) run(result);
}

/// Whether the reply read and was accepted with its data. Else the player is told why, the refusal's message
/// or the network error for a reply that does not read, and the callback hears false.
template <class Reply>
bool Accepted(const char* path, const std::optional<Reply>& reply, std::function<void(bool)>& callback) {
  if (reply && reply->code == 0 && reply->data) return true;
  if (reply && reply->code != 0) {
    core::Log::Warning("{0} refused with code {1}: {2}", path, reply->code, reply->msg);
    app::Tools::ShowTipsPopupForm(reply->msg);
  } else {
    if (reply) core::Log::Error("{0} sent an unreadable reply: it has no data", path);
    ShowNetworkError();
  }
  Answer(callback, false);
  return false;
}

}  // namespace

const char* WithdrawManager::ConfigPath(WithdrawType kind) {
  return kind == WithdrawType::Normal ? kConfigPath : kInviteConfigPath;
}

const char* WithdrawManager::CreateOrderPath(WithdrawType kind) {
  return kind == WithdrawType::Normal ? kCreateOrderPath : kInviteCreateOrderPath;
}

const char* WithdrawManager::QueryOrderPath(WithdrawType kind) {
  return kind == WithdrawType::Normal ? kQueryOrderPath : kInviteQueryOrderPath;
}

void WithdrawManager::OpenWithdrawForm(WithdrawType type, std::function<void()> callback) {
  m_WithdrawType = type;
  if (ui::UIExtension::HasUIForm(Forms(), ui::UIFormId::GameForm)) return;
  m_WithdrawFormSeriaId = ui::UIExtension::OpenUIForm(Forms(), ui::UIFormId::WithdrawForm, this);
  if (callback) callback();
}

void WithdrawManager::OpenWithdrawAccountForm() {
  if (!m_Model.ChooseSelected(m_WithdrawType)) {
    core::Log::Error("The withdraw screen's selection (method {0}, tier {1}) is not in the configuration",
                     m_Model.CurrentSelectWithdrawMethondId, m_Model.CurrentSelectWithdrawLevelId);
    return;
  }
  m_WithdrawAccountFormSeriaId =
      ui::UIExtension::OpenUIForm(Forms(), ui::UIFormId::WithdrawAccountForm, this);
}

void WithdrawManager::OpenLuckyWithdrawAccountForm(int methodId, const WithdrawTypeConfig& offer) {
  m_WithdrawType = WithdrawType::Normal;
  m_Model.SetCurrentWithdrawMethondId(methodId);
  if (!offer.level_infos.empty()) m_Model.SetCurrentWitdrawLevelId(offer.level_infos.front().id);
  m_Model.ChooseLucky(methodId, offer);
  m_WithdrawAccountFormSeriaId =
      ui::UIExtension::OpenUIForm(Forms(), ui::UIFormId::WithdrawAccountForm, this);
}

void WithdrawManager::OpenWithdrawRecordForm() {
  m_WithdrawRecordFormSeriaId =
      ui::UIExtension::OpenUIForm(Forms(), ui::UIFormId::WithdrawalsRecordForm, this);
}

void WithdrawManager::RequestWithdrawData(std::function<void(bool)> callback) {
  m_ConfigRequest.End();
  const WithdrawType kind = m_WithdrawType;
  m_RequestConfigCallback = std::move(callback);
  app::SendOneRequest<WithDrawRequest>(m_ConfigRequest, {std::string(ConfigPath(kind)), User().UserID},
                                       [this, kind](const app::OneRequestResult& result) {
                                         if (result.delivered) {
                                           WithdrawConfigHandle(result.text, kind);
                                         } else {
                                           Answer(m_RequestConfigCallback, false);
                                         }
                                       });
}

void WithdrawManager::WithdrawConfigHandle(const std::string& text, WithdrawType kind) {
  const char* path = ConfigPath(kind);
  auto reply = net::ReadReply<WithdrawConfigResultData>(path, text);
  if (!reply) {
    Answer(m_RequestConfigCallback, false);
    return;
  }
  if (reply->code != 0) {
    core::Log::Warning("{0} refused with code {1}: {2}", path, reply->code, reply->msg);
    m_RefusalMessage = reply->msg;
    Answer(m_RequestConfigCallback, false);
    app::Tools::ShowTipsPopupForm(reply->msg);
    return;
  }
  if (!reply->data) {
    core::Log::Error("{0} sent an unreadable reply: it has no data", path);
    Answer(m_RequestConfigCallback, false);
    return;
  }
  if (const auto fault = WithdrawModel::CheckWithdrawConfig(*reply->data)) {
    core::Log::Error("{0} sent an unreadable reply: {1}", path, *fault);
    Answer(m_RequestConfigCallback, false);
    return;
  }
  User().SetReviewed(reply->data->is_pop_ups);
  if (kind == WithdrawType::Normal) m_Model.UpdateNomralWithdarwMinAmount(*reply->data);
  m_Model.SetWithdrawConfigInfo(std::move(*reply->data));
  Answer(m_RequestConfigCallback, true);
  framework::Events().Fire(this, app::NotifyUpdateUserInfoEventArgs::Create(this));
}

void WithdrawManager::SubmitWithdrawInfo(std::function<void(bool)> callback) {
  if (m_OrderPending) {
    core::Log::Warning("An order awaits its reply; another is not sent");
    if (callback) callback(false);
    return;
  }
  const WithdrawType kind = m_Model.Choice() ? m_Model.Choice()->kind : m_WithdrawType;
  const CreateWithdrawOrderData order = m_Model.OrderToSend();
  m_OrderPending = true;
  m_RequestSubmitInfoCallback = std::move(callback);
  m_OrderRequest.End();
  app::SendOneRequest<CreateWithdrawOrderRequest>(
      m_OrderRequest,
      {std::string(CreateOrderPath(kind)), order.user_id, order.payout_type, order.name, order.phone,
       order.email, order.account_type, order.account, order.cpf_id, order.is_lucky, order.amount},
      [this, kind](const app::OneRequestResult& result) {
        m_OrderPending = false;
        if (result.delivered) {
          CreateWithdrawOrderHandle(result.text, kind);
        } else {
          ShowNetworkError();
          Answer(m_RequestSubmitInfoCallback, false);
        }
      });
}

void WithdrawManager::CreateWithdrawOrderHandle(const std::string& text, WithdrawType kind) {
  const char* path = CreateOrderPath(kind);
  const auto reply = net::ReadReply<CreateWithdrawOrderResultData>(path, text);
  if (!Accepted(path, reply, m_RequestSubmitInfoCallback)) return;
  m_Model.ForgetChoice();
  ui::UIExtension::OpenUIForm(Forms(), ui::UIFormId::SubmitSuccessPopupForm, this);
  UpdateUserCurrencyInformation(kind, reply->data->user_wealth);
  Answer(m_RequestSubmitInfoCallback, true);
}

void WithdrawManager::UpdateUserCurrencyInformation(WithdrawType kind, const data::RewardItem& wealth) {
  if (kind == WithdrawType::Normal) {
    User().SetGolds(wealth);
    framework::Events().Fire(this, app::GlobalNotifyGoldUpdateEventArgs::Create(this));
  } else {
    User().SetInviteWithdrawAmount(wealth);
    framework::Events().Fire(this, app::NotifyUpdateInviteAmountEventArgs::Create(this));
  }
}

void WithdrawManager::RequestWithdrawRecordInfo(std::function<void(bool)> callback) {
  m_RecordRequest.End();
  const WithdrawType kind = m_WithdrawType;
  m_RequestRecordInfoCallback = std::move(callback);
  app::SendOneRequest<QueryWithDrawRequest>(m_RecordRequest,
                                            {std::string(QueryOrderPath(kind)), User().UserID,
                                             std::string(kRecordPage), std::string(kRecordPageSize)},
                                            [this, kind](const app::OneRequestResult& result) {
                                              // A transport failure is the pipeline's retry form's to show;
                                              // the list stays as it is.
                                              if (result.delivered) WitdrawRecordHandle(result.text, kind);
                                            });
}

void WithdrawManager::WitdrawRecordHandle(const std::string& text, WithdrawType kind) {
  const char* path = QueryOrderPath(kind);
  auto reply = net::ReadReply<QueryWithdrawData>(path, text);
  if (!Accepted(path, reply, m_RequestRecordInfoCallback)) return;
  m_Model.SetWithdrawRecords(std::move(*reply->data));
  Answer(m_RequestRecordInfoCallback, true);
}

std::string WithdrawManager::GetWithdrawPort(const WithDrawRequestBase& ports) const {
  switch (m_WithdrawType) {
    case WithdrawType::Normal: return ports.normalPort;
    case WithdrawType::Invite: return ports.invitePort;
  }
  return {};
}

void WithdrawManager::OnDestroy() {
  m_ConfigRequest.End();
  m_OrderRequest.End();
  m_RecordRequest.End();
  m_Model.OnDestory();
}

}  // namespace cashout
