#include "app/boot/BuiltinDataComponent.h"

#include <exception>
#include <utility>

#include "app/boot/DialogParams.h"
#include "app/boot/NativeDialogForm.h"
#include "app/boot/RetryForm.h"
#include "core/Log.h"
#include "core/Record.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"

namespace app::boot {
namespace {

core::Json& ConfigOverlay() {
  static core::Json overlay = core::Json::Object();
  return overlay;
}

/// Fills its parent, upright and at its own size.
void Place(engine::SceneObject& object, engine::SceneObject& parent) {
  object.SetParent(&parent);
  engine::Transform& transform = object.GetTransform();
  transform.Stretch();
  transform.SetAnchoredPosition({0, 0});
  transform.SetSizeDelta({0, 0});
  transform.SetLocalRotation(0);
  transform.SetLocalScale(1);
}

}  // namespace

void BuiltinDataComponent::SetConfigOverlay(core::Json overlay) {
  ConfigOverlay() = std::move(overlay);
}

void BuiltinDataComponent::Load(engine::Properties& properties) {
  properties.Read("dictionary", m_DefaultDictionaryTextAsset);
  properties.Read("dialog", m_NativeDialogFormTemplate);
  properties.Read("formInstances", m_UI_Form_Instances);
  properties.Read("config", m_GameConfigAsset);
  properties.Read("versionRequest", m_VersionUpdateTextAsset);
  properties.Read("retryForm", m_RetryFormTemplate);
}

void BuiltinDataComponent::OnCreate() {
  core::Json config = core::Json::Object();
  if (!m_GameConfigAsset.empty()) {
    const std::string text = ReadText(m_GameConfigAsset);
    if (auto parsed = core::Json::TryParse(text); parsed && parsed->IsObject()) {
      config = std::move(*parsed);
    } else {
      core::Log::Warning("The configuration '{0}' is unreadable; the defaults apply.", m_GameConfigAsset);
    }
  }
  config.Merge(ConfigOverlay());
  try {
    m_GameConfig = core::FromJson<GameConfig>(config);
  } catch (const std::exception& error) {
    core::Log::Error("The configuration does not fit: {0}", error.what());
  }
}

std::string BuiltinDataComponent::ReadText(const std::string& assetPath) {
  const engine::AssetSource& source = engine::Engine::Current().GetAssetSource();
  return source.Exists(assetPath) ? source.Read(assetPath) : std::string();
}

void BuiltinDataComponent::InitBuildInfo() {
  if (m_VersionUpdateTextAsset.empty()) return;
  const std::string text = ReadText(m_VersionUpdateTextAsset);
  if (text.empty()) return;
  try {
    m_VersionUpdateRequest = core::FromJsonText<VersionUpdateRequest>(text);
  } catch (const std::exception& error) {
    core::Log::Warning("Parse version update request failure.");
  }
}

void BuiltinDataComponent::InitDefaultDictionary() {
  if (m_DefaultDictionaryTextAsset.empty()) return;
  const std::string text = ReadText(m_DefaultDictionaryTextAsset);
  if (text.empty()) return;
  if (!framework::Framework::Get<framework::LocalizationComponent>().ParseData(text)) {
    core::Log::Warning("Parse default dictionary failure.");
  }
}

void BuiltinDataComponent::OpenDialog(const DialogParams& dialogParams) {
  if (!m_NativeDialogForm) {
    if (!m_NativeDialogFormTemplate || !m_UI_Form_Instances) {
      core::Log::Error("The launcher scene has no dialog to open.");
      return;
    }
    m_NativeDialogForm =
        m_NativeDialogFormTemplate->Object().Clone(m_UI_Form_Instances.Get()).Get<NativeDialogForm>();
  }
  Place(m_NativeDialogForm->Object(), *m_UI_Form_Instances);
  m_NativeDialogForm->OnOpen(&dialogParams);  // shows it, the first time with a pop-in
}

void BuiltinDataComponent::DestroyDialog() {
  if (NativeDialogForm* dialog = m_NativeDialogForm.Get()) dialog->Object().Destroy();
  m_NativeDialogForm = {};
}

void BuiltinDataComponent::OpenRetryForm(const std::string& buttonText, std::function<void()> onRetry) {
  if (!m_RetryForm) {
    if (!m_RetryFormTemplate || !m_UI_Form_Instances) {
      core::Log::Error("The launcher scene has no boot retry panel to open.");
      return;
    }
    m_RetryForm = m_RetryFormTemplate->Object().Clone(m_UI_Form_Instances.Get()).Get<RetryForm>();
  }
  engine::SceneObject& form = m_RetryForm->Object();
  Place(form, *m_UI_Form_Instances);
  form.SetActive(true);
  m_RetryForm->Init(buttonText, std::move(onRetry));
}

void BuiltinDataComponent::DestroyRetryForm() {
  if (RetryForm* form = m_RetryForm.Get()) form->Object().Destroy();
  m_RetryForm = {};
}

}  // namespace app::boot
