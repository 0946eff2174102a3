// Asks the backend which app and resources are current, then goes on by the resource mode: package mode may
// have to force an update of the app; the updatable mode may need a new version list.
#pragma once

#include <string>

#include "app/boot/VersionCheckData.h"
#include "framework/procedure/Procedure.h"

namespace app::boot {

class ProcedureVersionCheck final : public framework::Procedure {
 public:
  /// Transport failures that are tried again before the retry form shows.
  static constexpr int kRetryCount = 3;

  /// "Linux", "Windows", "MacOS", ... for the backend's system_os. Throws for a platform it does not know.
  static std::string PlatformName();

 protected:
  void OnEnter(framework::StateMachine& owner) override;
  void OnUpdate(framework::StateMachine& owner, float elapseSeconds, float realElapseSeconds) override;

 private:
  void SendRequest();
  void OnReply(const std::string& responseBytes);
  void OnTransportFailure(const std::string& errorMessage);
  /// A dead end of start-up: the player may restart softly from here.
  void ShowRetryForm();
  void OpenForceUpdateDialog();

  bool m_CheckVersionComplete = false;
  bool m_NeedUpdateVersion = false;
  bool m_NeedForceUpdate = false;
  VersionInfo m_VersionInfo;
  int webRequestRetryCount = 0;
};

}  // namespace app::boot
