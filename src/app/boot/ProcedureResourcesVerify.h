// Checks the installed packs, and forgets those that are damaged.
#pragma once

#include "framework/procedure/Procedure.h"

namespace app::boot {

class ProcedureResourcesVerify final : public framework::Procedure {
 protected:
  void OnEnter(framework::StateMachine& owner) override;
  void OnUpdate(framework::StateMachine& owner, float elapseSeconds, float realElapseSeconds) override;

 private:
  bool m_VerifyResourcesComplete = false;
};

}  // namespace app::boot
