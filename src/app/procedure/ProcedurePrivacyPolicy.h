// The first run's consent: the privacy form stays until the player agrees.
#pragma once

#include "engine/scene/Handle.h"
#include "framework/procedure/Procedure.h"

namespace ui {
class PrivacyPolicyForm;
}

namespace app {

class ProcedurePrivacyPolicy final : public framework::Procedure {
 protected:
  void OnEnter(framework::StateMachine& owner) override;
  void OnUpdate(framework::StateMachine& owner, float elapseSeconds, float realElapseSeconds) override;

 private:
  engine::Handle<ui::PrivacyPolicyForm> m_privacyPolicyForm;
};

}  // namespace app
