#include "cashout/WithdrawManager.h"

#include <exception>
#include <string>
#include <utility>

#include "app/utility/OneRequest.h"
#include "app/utility/Tools.h"
#include "core/Log.h"
#include "core/Record.h"
#include "data/DataUserInfoManager.h"
#include "net/WebResponse.h"

namespace cashout {

void WithdrawManager::RequestWithdrawData(std::function<void(bool)> callback) {
  m_Request.End();
  const int userId = data::DataUserInfoManager::Instance().User().UserID;
  app::SendOneRequest<WithDrawRequest>(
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

int WithdrawManager::NormalWithdrawMinAmount() const {
  int smallest = 0;
  if (m_Config) {
    const core::Json& methods = (*m_Config)["withdraw_config"];
    for (std::size_t i = 0; methods.IsArray() && i < methods.Size(); ++i) {
      const core::Json& gold = methods[i]["level_infos"][0]["gold"];
      if (!gold.IsNumber()) continue;
      try {
        const int value = gold.AsInt();
        if (value > 0 && (smallest == 0 || value < smallest)) smallest = value;
      } catch (const core::JsonError&) {
        core::Log::Warning("{0}: a first tier's gold is no whole number", kPath);
      }
    }
  }
  return smallest > 0 ? smallest : kDefaultNormalWithdrawMinAmount;
}

}  // namespace cashout
