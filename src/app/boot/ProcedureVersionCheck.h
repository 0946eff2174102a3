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

  /// The kinds of build the backend tells apart by its system_os.
  enum class RuntimePlatform {
    Android,
    WindowsDesktop,
    WindowsEditor,
    MacDesktop,
    MacEditor,
    LinuxDesktop,
    LinuxEditor,
    IPhone,
    WebPlayer,
    StoreAppX86,
    StoreAppX64,
    StoreAppArm,
    Other,
  };

  /// The platform this build runs on.
  static RuntimePlatform CurrentPlatform();
  /// "Android", "Windows", "MacOS", "Linux", "IOS", "WebGL" or "WSA". Throws "Platform '{0}' is not
  /// supported." for any other.
  static std::string PlatformName(RuntimePlatform platform);
  static std::string PlatformName() { return PlatformName(CurrentPlatform()); }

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
