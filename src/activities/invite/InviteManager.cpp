#include "activities/invite/InviteManager.h"

#include <exception>
#include <string>
#include <utility>

#include "app/utility/OneRequest.h"
#include "app/utility/Tools.h"
#include "core/Log.h"
#include "core/Record.h"
#include "data/DataUserInfoManager.h"
#include "framework/Framework.h"
#include "framework/ui/UIComponent.h"
#include "net/WebResponse.h"
#include "ui/UIExtension.h"

namespace activities {

void InviteManager::RequestInviteConfig(std::function<void(bool)> callback) {
  m_Request.End();
  const int userId = data::DataUserInfoManager::Instance().User().UserID;
  app::SendOneRequest<InviteConfigRequest>(
      m_Request, {std::string(kPath), userId},
      [this, callback = std::move(callback)](const app::OneRequestResult& result) {
        bool accepted = false;
        if (result.delivered) {
          try {
            auto reply = core::FromJsonText<net::WebResponse<core::Json>>(result.text);
            if (reply.code == 0 && reply.data) {
              m_Config = std::move(*reply.data);
              accepted = true;
            } else {
              core::Log::Warning("{0} refused with code {1}: {2}", kPath, reply.code, reply.msg);
              m_RefusalMessage = reply.msg;
              app::Tools::ShowTipsPopupForm(reply.msg);
            }
          } catch (const std::exception& error) {
            core::Log::Error("{0} sent an unreadable reply: {1}", kPath, error.what());
          }
        }
        if (callback) callback(accepted);
      });
}

void InviteManager::OpenInviteBindForm() {
  ui::UIExtension::OpenUIForm(framework::Framework::Get<framework::UIComponent>(), kInviteBindFormId);
}

}  // namespace activities
