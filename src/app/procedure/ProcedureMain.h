// The procedure in which the game runs: it opens the first screen (the first level while its guide is not
// done, the home screen after), hides the loading view once the home screen is up, counts down to the
// backend's next day, and acts on the pushes that change the balances or the lucky offer.
#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "framework/procedure/Procedure.h"

namespace net {
class WebScoketBroadcastEventArgs;
}

namespace ui {
class UGuiForm;
}

namespace app {

class TimerUtility;

class ProcedureMain final : public framework::Procedure {
 public:
  static constexpr const char* kDayTimerName = "CountDownToNextDay";
  /// What stands for a first screen whose form the game does not have yet.
  static constexpr const char* kStandInScene = "Assets/Game/Scenes/KitDemo.scene";

 protected:
  void OnEnter(framework::StateMachine& owner) override;
  void OnUpdate(framework::StateMachine& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(framework::StateMachine& owner, bool isShutdown) override;

 private:
  void OpenFirstScreen();
  void OnFirstScreenOpened();
  void OnCountDownNextDay();
  void OnWebSocketPush(const net::WebScoketBroadcastEventArgs& event);
  /// Until the form's layout exists, the kit's demo is shown in its place.
  bool OpenOrStandIn(int uiFormId, bool withProcedure);

  engine::Handle<ui::UGuiForm> m_mainForm;
  engine::Handle<engine::SceneObject> m_StandIn;
  bool m_IsLoading = false;
  engine::Handle<TimerUtility> m_CountDownNextDayTimer;
  bool m_IsCountDownNextDay = false;
};

}  // namespace app
