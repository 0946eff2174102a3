#include "app/boot/ProcedureResourcesVerify.h"

#include "app/UGF.h"
#include "app/boot/ProcedureResourcesCheck.h"
#include "core/Log.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceEvents.h"
#include "framework/resource/ResourceUpdater.h"

namespace app::boot {

void ProcedureResourcesVerify::OnEnter(framework::StateMachine& /*owner*/) {
  Listen<framework::PackVerifyStarted>([] {});
  Listen<framework::PackVerified>([] {});
  Listen<framework::PackVerifyFailed>([](const framework::PackVerifyFailed& e) {
    core::Log::Warning("Verify resource '{0}' failure.", e.name);
  });
  m_VerifyResourcesComplete = false;
  UGF::Resource().Updater().VerifyResources(WhileCurrent(),
                                            [this](bool) { m_VerifyResourcesComplete = true; });
}

void ProcedureResourcesVerify::OnUpdate(framework::StateMachine& owner, float /*elapseSeconds*/,
                                        float /*realElapseSeconds*/) {
  if (m_VerifyResourcesComplete) owner.ChangeState<ProcedureResourcesCheck>();
}

}  // namespace app::boot
