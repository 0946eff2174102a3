#include "app/procedure/ProcedureScoket.h"

#include "app/Constant.h"
#include "app/GameRequestContext.h"
#include "app/UGF.h"
#include "app/procedure/ProcedureLoginAfterPreLoad.h"
#include "app/procedure/ProcedurePrivacyPolicy.h"
#include "app/procedure/StartupDeadEnd.h"
#include "data/DataUserInfoManager.h"
#include "framework/event/EventComponent.h"
#include "framework/setting/SettingComponent.h"
#include "net/KvWebSocket.h"

namespace app {

void ProcedureScoket::OnEnter(framework::StateMachine& /*owner*/) {
  m_WaitedSeconds = 0;
  data::DataUserInfoManager& manager = data::DataUserInfoManager::Instance();
  data::ConfigInfos& config = manager.Config();
  net::KvWebSocket::Options options;
  options.bufferLen = kBufferLen;
  m_WebSocket = std::make_shared<net::KvWebSocket>(
      config.WebSocketServer,
      net::KvWebSocket::Login{manager.User().UserID, config.Token, GameRequestContext::DeviceId()},
      config.dynamicSignature, UGF::Event().Pool(), options);
  config.SetWebSocket(m_WebSocket);
  m_WebSocket->Connect();
}

void ProcedureScoket::OnUpdate(framework::StateMachine& owner, float /*elapseSeconds*/,
                               float realElapseSeconds) {
  if (!m_WebSocket->IsOpen()) {
    m_WaitedSeconds += realElapseSeconds;
    if (m_WaitedSeconds > kOpenPatienceSeconds) ShowStartupDeadEnd("the push channel does not open");
    return;
  }
  if (UGF::Setting().GetBool(Constant::PrivacyPolicy(), false)) {
    owner.ChangeState<ProcedureLoginAfterPreLoad>();
  } else {
    owner.ChangeState<ProcedurePrivacyPolicy>();
  }
}

}  // namespace app
