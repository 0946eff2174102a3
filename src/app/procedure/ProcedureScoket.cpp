#include "app/procedure/ProcedureScoket.h"

#include "app/Constant.h"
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
  data::ConfigInfos& config = data::DataUserInfoManager::Instance().Config();
  net::KvWebSocket::Options options;
  options.bufferLen = kBufferLen;
  m_WebSocket = net::KvWebSocket::Create(config.WebSocketServer, options);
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
