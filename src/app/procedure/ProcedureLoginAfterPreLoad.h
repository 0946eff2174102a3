// Right after the login: asks for the level settings and the three configurations that the screens need,
// starts the remaining table loads, and goes on once all four answers have come.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/procedure/Procedure.h"

namespace net {
class InternalWebRequestSuccessEventArgs;
}

namespace app {

class ProcedureLoginAfterPreLoad final : public framework::Procedure {
 public:
  static constexpr const char* kLevelInfoPath = "login/user_level_info";
  static constexpr const char* kMainSceneConfig = "Scene.Main";
  static constexpr const char* kNextSceneId = "NextSceneId";

 protected:
  void OnEnter(framework::StateMachine& owner) override;
  void OnUpdate(framework::StateMachine& owner, float elapseSeconds, float realElapseSeconds) override;

 private:
  void RequestGameBaseConfig();
  void OnGameBaseConfigReply(const net::InternalWebRequestSuccessEventArgs& event);
  /// Marks the key done on success; a refusal is a dead end, since nothing asks again.
  std::function<void(bool)> Completion(const std::string& key, std::function<std::string()> refusal);

  std::map<std::string, bool> m_LoadedFlag;
  int m_GameBaseConfigSerialid = 0;
};

}  // namespace app
