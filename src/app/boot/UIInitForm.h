// The holder of the boot layer's views in the launcher scene: the loading view, which the whole start-up
// chain reports its progress on, and the developer login panel that it can put up.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace app::boot {

class LoadingForm;
class LoginForm;

class UIInitForm final : public engine::Component {
 public:
  /// The object's name under the UI's instance root.
  static constexpr const char* kObjectName = "UIInitForm";

  /// The holder of the current launcher scene, or null.
  static UIInitForm* Instance();

  LoadingForm& UILoadingForm() const { return *m_UILoadingForm; }

  /// Shows or hides the loading view.
  void OpenLoadingForm(bool open);
  bool IsLoadingFormOpen() const;

  void RefresgDescription(const std::string& text);
  void RefreshExtraDescription(const std::string& text);

  void StartSimulateProgress(float target, std::function<void()> onComplete = {});
  void StopSimulateProgress();

  /// Puts up the developer login panel, which hands the typed client id to `onLogin`.
  LoginForm& OpenLoginForm(std::function<void(const std::string& clientId)> onLogin);
  void DestroyLoginForm();

 protected:
  void Load(engine::Properties& properties) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::SceneObject> m_trans_loadingForm;
  engine::Handle<LoadingForm> m_UILoadingForm;
  engine::Handle<engine::SceneObject> m_LoginFormTemplate;
  engine::Handle<engine::SceneObject> m_LoginFormParent;
  engine::Handle<LoginForm> m_LoginForm;
};

}  // namespace app::boot
