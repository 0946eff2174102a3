#include "app/boot/ProcedureVersionCheck.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "app/UGF.h"
#include "app/boot/BuiltinDataComponent.h"
#include "app/boot/DialogParams.h"
#include "app/boot/ProcedureResourcesInit.h"
#include "app/boot/ProcedureResourcesVerify.h"
#include "app/boot/ProcedureVersionUpdate.h"
#include "app/boot/UIInitForm.h"
#include "core/Format.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Record.h"
#include "core/Version.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceUpdater.h"
#include "framework/web_request/WebRequestComponent.h"
#include "platform/AddressOpener.h"

namespace app::boot {

ProcedureVersionCheck::RuntimePlatform ProcedureVersionCheck::CurrentPlatform() {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(__linux__)
  return RuntimePlatform::LinuxDesktop;
#elif defined(_WIN32)
  return RuntimePlatform::WindowsDesktop;
#elif defined(__APPLE__)
  return RuntimePlatform::MacDesktop;
#else
  return RuntimePlatform::Other;
#endif
}

std::string ProcedureVersionCheck::PlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::WindowsDesktop:
    case RuntimePlatform::WindowsEditor: return "Windows";
    case RuntimePlatform::MacDesktop:
    case RuntimePlatform::MacEditor: return "MacOS";
    case RuntimePlatform::LinuxDesktop:
    case RuntimePlatform::LinuxEditor: return "Linux";
    case RuntimePlatform::IPhone: return "IOS";
    case RuntimePlatform::WebPlayer: return "WebGL";
    case RuntimePlatform::StoreAppX86:
    case RuntimePlatform::StoreAppX64:
    case RuntimePlatform::StoreAppArm: return "WSA";
    case RuntimePlatform::Other: break;
  }
  const std::string name =
      platform == RuntimePlatform::Other ? std::string("Other") : std::to_string(static_cast<int>(platform));
  throw std::runtime_error(core::Format("Platform '{0}' is not supported.", name));
}

void ProcedureVersionCheck::OnEnter(framework::StateMachine& /*owner*/) {
  m_CheckVersionComplete = false;
  m_NeedUpdateVersion = false;
  m_NeedForceUpdate = false;
  m_VersionInfo = {};
  webRequestRetryCount = 0;

  Listen<framework::WebRequestSucceeded>([this](const framework::WebRequestSucceeded& e) {
    if (e.userData == this) OnReply(e.responseBytes);
  });
  Listen<framework::WebRequestFailed>([this](const framework::WebRequestFailed& e) {
    if (e.userData == this) OnTransportFailure(e.errorMessage);
  });
  if (UIInitForm* view = UIInitForm::Instance()) {
    view->RefresgDescription(UGF::Localization().GetString("UpdateResource.DescUp"));
  }
  SendRequest();
}

void ProcedureVersionCheck::SendRequest() {
  BuiltinDataComponent& builtin = UGF::BuiltinData();
  VersionUpdateRequest& request = builtin.GetVersionUpdateRequest();
  request.body.public_.version = core::AppVersion();
  request.body.public_.system_os = PlatformName();
  request.body.public_.lang = UGF::Localization().LanguageAcronym();
  UGF::WebRequest().AddWebRequest(framework::JoinPath(builtin.HttpUrl(), request.port),
                                  core::ToJsonText(request.body), this);
}

void ProcedureVersionCheck::OnReply(const std::string& responseBytes) {
  VersionInfoResultData reply;
  try {
    const core::Json json = core::Json::Parse(responseBytes);
    reply.code = json["code"].AsInt();
    if (reply.code != 0) {
      SendRequest();  // refused: asked again at once
      return;
    }
    reply = core::FromJson<VersionInfoResultData>(json);
  } catch (const std::exception& error) {
    core::Log::Error("Parse VersionInfo failure. {0}", error.what());
    ShowRetryForm();
    return;
  }
  if (!reply.data) {
    core::Log::Error("Parse VersionInfo failure.");
    ShowRetryForm();
    return;
  }
  m_VersionInfo = std::move(*reply.data);

  framework::ResourceComponent& resources = UGF::Resource();
  if (resources.Mode() == framework::ResourceMode::Package) {
    m_NeedForceUpdate = m_VersionInfo.version_update && m_VersionInfo.version_update->types == 1;
  } else {
    if (!m_VersionInfo.hot_update) {
      core::Log::Error("Parse VersionInfo failure: the reply says nothing of the resources.");
      ShowRetryForm();
      return;
    }
    std::string prefix = m_VersionInfo.hot_update->UpdatePrefixUri;
    std::replace(prefix.begin(), prefix.end(), '\\', '/');
    resources.Updater().SetUpdatePrefixUri(std::move(prefix));
    m_NeedUpdateVersion =
        resources.Updater().NeedsVersionList(m_VersionInfo.hot_update->InternalResourceVersion);
  }
  m_CheckVersionComplete = true;
}

void ProcedureVersionCheck::OnTransportFailure(const std::string& errorMessage) {
  core::Log::Warning("Check version failure, error message is '{0}'.", errorMessage);
  if (webRequestRetryCount < kRetryCount) {
    ++webRequestRetryCount;
    SendRequest();
    return;
  }
  webRequestRetryCount = 0;
  ShowRetryForm();
}

void ProcedureVersionCheck::ShowRetryForm() {
  UGF::WebRequest().RetryForm().Show();
}

void ProcedureVersionCheck::OnUpdate(framework::StateMachine& owner, float /*elapseSeconds*/,
                                     float /*realElapseSeconds*/) {
  if (!m_CheckVersionComplete) return;
  if (UGF::Resource().Mode() == framework::ResourceMode::Package) {
    if (m_NeedForceUpdate) {
      OpenForceUpdateDialog();  // again each frame, which only refreshes the open dialog
    } else {
      owner.ChangeState<ProcedureResourcesInit>();
    }
    return;
  }
  if (m_NeedUpdateVersion) {
    const HotUpdate& hot = *m_VersionInfo.hot_update;
    owner.SetData("VersionListLength", hot.VersionListLength);
    owner.SetData("VersionListHashCode", hot.VersionListHashCode);
    owner.SetData("VersionListCompressedLength", hot.VersionListCompressedLength);
    owner.SetData("VersionListCompressedHashCode", hot.VersionListCompressedHashCode);
    owner.ChangeState<ProcedureVersionUpdate>();
  } else {
    owner.ChangeState<ProcedureResourcesVerify>();
  }
}

void ProcedureVersionCheck::OpenForceUpdateDialog() {
  const framework::LocalizationComponent& localization = UGF::Localization();
  const VersionUpdate& update = *m_VersionInfo.version_update;
  DialogParams params;
  params.Mode = 1;
  params.Title = localization.GetString("ForceUpdate.Title");
  params.Message = update.content;
  params.ConfirmText = localization.GetString("ForceUpdate.UpdateButton");
  params.OnClickConfirm = [address = update.download_url](const framework::UserData&) {
    if (!address.empty()) platform::AddressOpener::Current().Open(address);
    framework::Framework::Shutdown(framework::ShutdownType::Quit);
  };
  params.CancelText = localization.GetString("ForceUpdate.QuitButton");
  params.OnClickCancel = [](const framework::UserData&) {
    framework::Framework::Shutdown(framework::ShutdownType::Quit);
  };
  params.PauseGame = false;
  UGF::BuiltinData().OpenDialog(params);
}

}  // namespace app::boot
