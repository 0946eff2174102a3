// What the app needs before any resource pack is loaded: the configuration, the boot layer's own texts, the
// template of the version request, and the templates of the boot dialog and retry panel.
#pragma once

#include <functional>
#include <string>

#include "app/boot/GameConfig.h"
#include "app/boot/VersionCheckData.h"
#include "core/Json.h"
#include "engine/scene/Handle.h"
#include "framework/FrameworkComponent.h"

namespace engine {
class SceneObject;
}

namespace app::boot {

struct DialogParams;
class NativeDialogForm;
class RetryForm;

class BuiltinDataComponent final : public framework::FrameworkComponent {
 public:
  /// Laid over the configuration of every launcher scene from now on: the program's --config and --backend.
  static void SetConfigOverlay(core::Json overlay);

  const GameConfig& GetGameConfig() const { return m_GameConfig; }
  const VersionUpdateRequest& GetVersionUpdateRequest() const { return m_VersionUpdateRequest; }
  VersionUpdateRequest& GetVersionUpdateRequest() { return m_VersionUpdateRequest; }
  /// The backend's base address.
  const std::string& HttpUrl() const { return m_GameConfig.HttpUrl.ReleaseHttpUrl; }
  /// The signing secret until the push channel has delivered one.
  const std::string& HttpSignature() const { return m_GameConfig.HttpSignature.ReleaseHttpSignature; }

  /// Reads the version request's template.
  void InitBuildInfo();
  /// Adds the boot texts of the current language to the localization component.
  void InitDefaultDictionary();

  /// Makes the dialog on first use, lets it fill its parent and opens it; every call opens it again.
  void OpenDialog(const DialogParams& dialogParams);
  void DestroyDialog();
  NativeDialogForm* Dialog() const { return m_NativeDialogForm.Get(); }

  /// Makes the boot retry panel on first use, lets it fill its parent and shows it with the label and action.
  void OpenRetryForm(const std::string& buttonText, std::function<void()> onRetry);
  void DestroyRetryForm();
  RetryForm* RetryPanel() const { return m_RetryForm.Get(); }

 private:
  void Load(engine::Properties& properties) override;
  void OnCreate() override;

  /// Empty when the asset is missing.
  static std::string ReadText(const std::string& assetPath);

  std::string m_DefaultDictionaryTextAsset;
  engine::Handle<NativeDialogForm> m_NativeDialogFormTemplate;
  engine::Handle<engine::SceneObject> m_UI_Form_Instances;
  std::string m_GameConfigAsset;
  std::string m_VersionUpdateTextAsset;
  engine::Handle<RetryForm> m_RetryFormTemplate;

  GameConfig m_GameConfig;
  engine::Handle<NativeDialogForm> m_NativeDialogForm;
  VersionUpdateRequest m_VersionUpdateRequest;
  engine::Handle<RetryForm> m_RetryForm;
};

}  // namespace app::boot
