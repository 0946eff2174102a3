#include "app/boot/ProcedureResourcesCheck.h"

#include "app/UGF.h"
#include "app/boot/ProcedureCodeInit.h"
#include "app/boot/ProcedureResourcesUpdate.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceUpdater.h"

namespace app::boot {

void ProcedureResourcesCheck::OnEnter(framework::StateMachine& /*owner*/) {
  m_CheckResourcesComplete = false;
  m_NeedUpdateResources = false;
  m_UpdateResourceCount = 0;
  m_UpdateResourceTotalCompressedLength = 0;
  UGF::Resource().Updater().CheckResources(WhileCurrent(), [this](const framework::ResourceCheck& check) {
    m_UpdateResourceCount = check.updateCount;
    m_CheckResourcesComplete = true;
    m_NeedUpdateResources = check.updateCount > 0;
    m_UpdateResourceTotalCompressedLength = check.updateTotalCompressedLength;
  });
}

void ProcedureResourcesCheck::OnUpdate(framework::StateMachine& owner, float /*elapseSeconds*/,
                                       float /*realElapseSeconds*/) {
  if (!m_CheckResourcesComplete) return;
  if (m_NeedUpdateResources) {
    owner.SetData("UpdateResourceCount", m_UpdateResourceCount);
    owner.SetData("UpdateResourceTotalCompressedLength", m_UpdateResourceTotalCompressedLength);
    owner.ChangeState<ProcedureResourcesUpdate>();
  } else {
    owner.ChangeState<ProcedureCodeInit>();
  }
}

}  // namespace app::boot
