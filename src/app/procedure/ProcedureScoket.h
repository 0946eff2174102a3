// Opens the push channel with the address of the login reply, then asks for consent unless it is stored.
#pragma once

#include <memory>

#include "framework/procedure/Procedure.h"

namespace net {
class KvWebSocket;
}

namespace app {

class ProcedureScoket final : public framework::Procedure {
 public:
  static constexpr int kBufferLen = 2048;
  /// Longer than the client's own first cycle of attempts; past it start-up offers the retry form.
  static constexpr float kOpenPatienceSeconds = 40;

 protected:
  void OnEnter(framework::StateMachine& owner) override;
  void OnUpdate(framework::StateMachine& owner, float elapseSeconds, float realElapseSeconds) override;

 private:
  std::shared_ptr<net::KvWebSocket> m_WebSocket;
  float m_WaitedSeconds = 0;
};

}  // namespace app
