#include "app/boot/ProcedureResourcesInit.h"

#include "app/UGF.h"
#include "app/boot/ProcedureCodeInit.h"
#include "framework/resource/ResourceComponent.h"

namespace app::boot {

void ProcedureResourcesInit::OnEnter(framework::StateMachine& /*owner*/) {
  m_InitResourcesComplete = false;
  UGF::Resource().InitResources(WhileCurrent(), [this] { m_InitResourcesComplete = true; });
}

void ProcedureResourcesInit::OnUpdate(framework::StateMachine& owner, float /*elapseSeconds*/,
                                      float /*realElapseSeconds*/) {
  if (m_InitResourcesComplete) owner.ChangeState<ProcedureCodeInit>();
}

}  // namespace app::boot
