// Clears what the last scene left playing or shown and loads the next scene; the main scene leads on to
// the main procedure.
#pragma once

#include "framework/procedure/Procedure.h"

namespace app {

class ProcedureChangeScene final : public framework::Procedure {
 public:
  static constexpr int MenuSceneId = 1;

 protected:
  void OnEnter(framework::StateMachine& owner) override;
  void OnUpdate(framework::StateMachine& owner, float elapseSeconds, float realElapseSeconds) override;

 private:
  bool m_ChangeToMain = false;
  bool m_IsChangeSceneComplete = false;
  int m_BackgroundMusicId = 0;
};

}  // namespace app
