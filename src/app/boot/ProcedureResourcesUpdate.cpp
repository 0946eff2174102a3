#include "app/boot/ProcedureResourcesUpdate.h"

#include <array>

#include "app/UGF.h"
#include "app/boot/LoadingForm.h"
#include "app/boot/ProcedureCodeInit.h"
#include "app/boot/UIInitForm.h"
#include "core/Format.h"
#include "core/Log.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceEvents.h"
#include "framework/resource/ResourceUpdater.h"
#include "framework/web_request/WebRequestComponent.h"

namespace app::boot {

std::string ProcedureResourcesUpdate::GetByteLengthString(std::int64_t byteLength) {
  if (byteLength < 1024) return core::Format("{0} Bytes", byteLength);
  constexpr std::array<const char*, 6> kUnits{"{0:F2} KB", "{0:F2} MB", "{0:F2} GB",
                                              "{0:F2} TB", "{0:F2} PB", "{0:F2} EB"};
  double power = 1024;
  for (std::size_t unit = 0; unit < kUnits.size(); ++unit) {
    if (unit + 1 == kUnits.size() || static_cast<double>(byteLength) < power * 1024) {
      return core::Format(kUnits[unit], static_cast<float>(static_cast<double>(byteLength) / power));
    }
    power *= 1024;
  }
  return {};
}

void ProcedureResourcesUpdate::OnEnter(framework::StateMachine& owner) {
  m_UpdateResourcesComplete = false;
  m_UpdateCount = owner.TakeData<int>("UpdateResourceCount");
  m_UpdateTotalCompressedLength = owner.TakeData<std::int64_t>("UpdateResourceTotalCompressedLength");
  m_UpdateSuccessCount = 0;
  m_UpdateLengthData.clear();

  Listen<framework::PackUpdateStarted>([this](const framework::PackUpdateStarted& e) {
    if (UpdateLengthData* data = Find(e.name)) {
      core::Log::Warning("Update resource '{0}' is invalid.", e.name);
      data->length = 0;
      RefreshProgress();
    } else {
      m_UpdateLengthData.push_back({.name = e.name, .length = 0});
    }
  });
  Listen<framework::PackUpdateChanged>([this](const framework::PackUpdateChanged& e) {
    UpdateLengthData* data = FindOrWarn(e.name);
    if (!data) return;
    data->length = e.currentLength;
    RefreshProgress();
  });
  Listen<framework::PackUpdated>([this](const framework::PackUpdated& e) {
    UpdateLengthData* data = FindOrWarn(e.name);
    if (!data) return;
    data->length = e.compressedLength;
    ++m_UpdateSuccessCount;
    RefreshProgress();
  });
  Listen<framework::PackUpdateFailed>([this](const framework::PackUpdateFailed& e) {
    if (!FindOrWarn(e.name)) return;
    if (e.retryCount < e.totalRetryCount) {
      // It is tried again and starts anew.
      std::erase_if(m_UpdateLengthData, [&](const UpdateLengthData& data) { return data.name == e.name; });
      RefreshProgress();
    } else {
      core::Log::Error(
          "Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.", e.name,
          e.downloadUri, e.errorMessage, e.retryCount);
    }
  });

  UGF::Resource().Updater().UpdateResources(WhileCurrent(), kGroup, [this](bool success) {
    if (success) {
      m_UpdateResourcesComplete = true;
      return;
    }
    core::Log::Error("Update resources complete with errors.");
    // The update cannot finish now; the player may restart, and what arrived is kept.
    UGF::WebRequest().RetryForm().Show();
  });
}

void ProcedureResourcesUpdate::OnUpdate(framework::StateMachine& owner, float /*elapseSeconds*/,
                                        float /*realElapseSeconds*/) {
  if (m_UpdateResourcesComplete) owner.ChangeState<ProcedureCodeInit>();
}

ProcedureResourcesUpdate::UpdateLengthData* ProcedureResourcesUpdate::Find(const std::string& name) {
  for (UpdateLengthData& data : m_UpdateLengthData) {
    if (data.name == name) return &data;
  }
  return nullptr;
}

ProcedureResourcesUpdate::UpdateLengthData* ProcedureResourcesUpdate::FindOrWarn(const std::string& name) {
  UpdateLengthData* data = Find(name);
  if (!data) core::Log::Warning("Update resource '{0}' is invalid.", name);
  return data;
}

void ProcedureResourcesUpdate::RefreshProgress() {
  std::int64_t current = 0;
  for (const UpdateLengthData& data : m_UpdateLengthData) current += data.length;
  const float progress = m_UpdateTotalCompressedLength > 0
                             ? static_cast<float>(static_cast<double>(current) /
                                                  static_cast<double>(m_UpdateTotalCompressedLength))
                             : 0.0f;
  const std::string text =
      UGF::Localization().GetString("UpdateResource.TipsLite", GetByteLengthString(current),
                                    GetByteLengthString(m_UpdateTotalCompressedLength));
  if (UIInitForm* view = UIInitForm::Instance()) view->UILoadingForm().SetProgress(progress, text);
}

}  // namespace app::boot
