#include "app/boot/ProcedureVersionUpdate.h"

#include "app/UGF.h"
#include "app/boot/ProcedureResourcesVerify.h"
#include "core/Log.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceUpdater.h"
#include "framework/web_request/WebRequestComponent.h"

namespace app::boot {

void ProcedureVersionUpdate::OnInit(framework::StateMachine& /*owner*/) {
  m_OnSuccess = [this] { OnUpdateVersionListSuccess(); };
  m_OnFailure = [this](const std::string& downloadUri, const std::string& errorMessage) {
    OnUpdateVersionListFailure(downloadUri, errorMessage);
  };
}

void ProcedureVersionUpdate::OnEnter(framework::StateMachine& owner) {
  m_UpdateVersionComplete = false;
  const framework::Fingerprint expected{
      .length = owner.TakeData<int>("VersionListLength"),
      .hashCode = owner.TakeData<int>("VersionListHashCode"),
      .compressedLength = owner.TakeData<int>("VersionListCompressedLength"),
      .compressedHashCode = owner.TakeData<int>("VersionListCompressedHashCode"),
  };
  UGF::Resource().Updater().UpdateVersionList(WhileCurrent(), expected, m_OnSuccess, m_OnFailure);
}

void ProcedureVersionUpdate::OnUpdate(framework::StateMachine& owner, float /*elapseSeconds*/,
                                      float /*realElapseSeconds*/) {
  if (m_UpdateVersionComplete) owner.ChangeState<ProcedureResourcesVerify>();
}

void ProcedureVersionUpdate::OnUpdateVersionListSuccess() {
  m_UpdateVersionComplete = true;
}

void ProcedureVersionUpdate::OnUpdateVersionListFailure(const std::string& downloadUri,
                                                        const std::string& errorMessage) {
  core::Log::Warning("Update version list from '{0}' failure, error message is '{1}'.", downloadUri,
                     errorMessage);
  // Start-up cannot go on without the list: the player may restart.
  UGF::WebRequest().RetryForm().Show();
}

}  // namespace app::boot
