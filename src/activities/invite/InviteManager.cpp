/*
 * Sends the four invitation requests, keeps their results in m_InviteModel and opens and closes
 * the invitation forms. Each request has a Lifetime of its own, ended before the next send, so a
 * repeated request replaces its predecessor and leaves the other kinds alone. Replies go through
 * Read, and the model is updated before the callback runs, because the forms read the model from
 * inside their callbacks. Opening a form stores its serial id, which the matching close method
 * uses and then clears.
 */
#include "activities/invite/InviteManager.h"

#include <string>
#include <utility>

#include "app/events/NotifyUpdateTaskUserInfoEventArgs.h"
#include "app/utility/OneRequest.h"
#include "app/utility/Tools.h"
#include "core/Json.h"
#include "core/Log.h"
#include "data/DataUserInfoManager.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "net/ReadReply.h"
#include "net/WebResponse.h"
#include "services/AndroidBridgeComponent.h"
#include "ui/UIExtension.h"

namespace activities {
namespace {

int UserId() {
  return data::DataUserInfoManager::Instance().User().UserID;
}

framework::UIComponent& Forms() {
  return framework::Framework::Get<framework::UIComponent>();
}

/// The reply when it came and reads; none, with a log line, when it does not.
template <class Result>
std::optional<Result> Read(const char* path, const app::OneRequestResult& result) {
  // There are two ways to get none: the request was not delivered, or its text could not be read
  // as a Result. Callers that must tell them apart look at result.delivered.
  if (!result.delivered) {
    core::Log::Warning("Web request failure, error message is '{0}'.", result.text);
    return std::nullopt;
  }
  return net::ReadReply<Result>(path, result.text);
}

}  // namespace

void InviteManager::RequestInviteConfig(std::function<void(bool)> callback) {
  m_Request.End();
  app::SendOneRequest<InviteConfigRequest>(
      m_Request, {std::string(kPath), UserId()},
      [this, callback = std::move(callback)](const app::OneRequestResult& result) {
        auto reply = Read<InviteConfigResultData>(kPath, result);
        // A zero code is not enough: data is optional, and without it there is nothing to store,
        // so such a reply takes the refusal branch below.
        const bool accepted = reply && reply->code == 0 && reply->data;
        if (accepted) {
          // The configuration is moved out of the reply, which is why reply is not const here as
          // it is in the other requests.
          m_InviteModel.UpdateConfig(std::move(*reply->data));
        } else if (reply) {
          core::Log::Warning("{0} refused with code {1}: {2}", kPath, reply->code, reply->msg);
          // Only a reply that could be read sets this message; a transport failure leaves the
          // previous one in place.
          m_RefusalMessage = reply->msg;
          app::Tools::ShowTipsPopupForm(reply->msg);
        }
        if (callback) callback(accepted);
      });
}

void InviteManager::RequestInviteUserInfo(std::function<void(bool)> callback) {
  m_UserInfoRequest.End();
  // Takes the same request type as the configuration, since both send just the player's id; the
  // path tells them apart.
  app::SendOneRequest<InviteConfigRequest>(
      m_UserInfoRequest, {std::string(kUserInfoPath), UserId()},
      [this, callback = std::move(callback)](const app::OneRequestResult& result) {
        const auto reply = Read<InviteUserResultData>(kUserInfoPath, result);
        if (!reply) {
          // False is reported here for a transport failure; a delivered reply that does not read
          // ends with the return.
          if (callback && !result.delivered) callback(false);
          return;
        }
        if (reply->code != 0 || !reply->data) {
          if (callback) callback(false);
          app::Tools::ShowTipsPopupForm(reply->msg);
          return;
        }
        // Has to precede the callback: InviteForm draws the balance from the model as soon as it
        // hears true.
        m_InviteModel.UpdateUserInfo(*reply->data);
        if (callback) callback(true);
      });
}

void InviteManager::RequestBindInviteCode(const std::string& code,
                                          std::function<void(bool, const std::string&)> callback) {
  m_BindRequest.End();
  app::SendOneRequest<InviteBindCodeRequest>(
      m_BindRequest, {std::string(kBindPath), UserId(), code},
      [callback = std::move(callback)](const app::OneRequestResult& result) {
        // Tested before Read, so that the callback can pass on the transport's own message.
        if (!result.delivered) {
          if (callback) callback(false, result.text);
          return;
        }
        // The data are taken as plain Json because nothing in them is used; the code and the
        // message decide the outcome.
        const auto reply = Read<net::WebResponse<core::Json>>(kBindPath, result);
        if (!reply) return;
        if (callback) callback(reply->code == 0, reply->code == 0 ? std::string() : reply->msg);
      });
}

void InviteManager::RequestOnTheWay(int page, int page_size, std::function<void(bool)> callback) {
  m_OnTheWayRequest.End();
  app::SendOneRequest<InviteOnTheWayRequest>(
      m_OnTheWayRequest, {std::string(kOnTheWayPath), UserId(), page, page_size},
      [this, callback = std::move(callback)](const app::OneRequestResult& result) {
        const auto reply = Read<OnTheWayResult>(kOnTheWayPath, result);
        if (!reply) {
          if (callback && !result.delivered) callback(false);
          return;
        }
        if (reply->code != 0 || !reply->data) return;
        // Stored under the page number in the reply, before the callback, from which OnTheWayForm
        // lists the pages.
        m_InviteModel.UpdateOnTheWayInfo(*reply->data);
        if (callback) callback(true);
      });
}

std::optional<int> InviteManager::Open(InviteUIFormId id, framework::UserData userData) {
  // The enum's value is the form's id in the form table. The result is the serial id of this
  // opening, or none.
  return ui::UIExtension::OpenUIForm(Forms(), static_cast<int>(id), std::move(userData));
}

void InviteManager::CloseBySerialId(std::optional<int>& serialId) {
  if (!serialId) return;
  // The form may have closed itself already, as on the back key, and left its serial id here; the
  // lookup skips the close in that case. Clearing the id afterwards makes a second call do
  // nothing.
  if (Forms().GetForm(*serialId)) Forms().CloseForm(*serialId);
  serialId.reset();
}

void InviteManager::OpenInviteForm(std::function<void()> action) {
  // The player may have moved to another tab by now; then neither the form opens nor the action
  // runs.
  if (ui::UIExtension::currentClickFormID != kInviteTab) return;
  m_InviteFormSerialId = Open(InviteUIFormId::InviteForm, this);
  if (action) action();
}

void InviteManager::OpenBindForm() {
  m_InviteBindCodeFormSerualId = Open(InviteUIFormId::InviteBindForm, this);
}

void InviteManager::OpenRuleForm() {
  // This form and OnTheWayForm are handed the model, the other three the manager itself.
  m_InviteRuleFormSerualId = Open(InviteUIFormId::InviteRuleForm, &m_InviteModel);
}

void InviteManager::OpenHeartRuleForm() {
  m_HeartRuleFormSerualId = Open(InviteUIFormId::HeartRuleForm, this);
}

void InviteManager::OpenOnTheWayForm() {
  m_OnTheWayFormSerialId = Open(InviteUIFormId::OnTheWayForm, &m_InviteModel);
}

void InviteManager::CloseInviteForm() {
  CloseBySerialId(m_InviteFormSerialId);
  // Fired whether or not a form was there to close.
  framework::Events().Fire(this, app::NotifyUpdateTaskUserInfoEventArgs::Create(this));
}

void InviteManager::CloseHeartRuleForm() {
  CloseBySerialId(m_HeartRuleFormSerualId);
}

void InviteManager::CloseInviteRuleForm() {
  CloseBySerialId(m_InviteRuleFormSerualId);
}

void InviteManager::CloseBindCodeForm() {
  CloseBySerialId(m_InviteBindCodeFormSerualId);
}

void InviteManager::CloseOnTheWayForm() {
  CloseBySerialId(m_OnTheWayFormSerialId);
}

void InviteManager::OpenInviteUrl() {
  framework::Events().Fire(this, app::NotifyUpdateTaskUserInfoEventArgs::Create(this));
  const auto& config = m_InviteModel.m_ConfigInfo();
  auto& localization = framework::Framework::Get<framework::LocalizationComponent>();
  services::AndroidBridgeComponent::ShareText(config ? config->share_url : std::string(),
                                              localization.GetString("Invite_48"));
}

}  // namespace activities
