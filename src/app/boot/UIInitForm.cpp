#include "app/boot/UIInitForm.h"

#include <utility>

#include "app/boot/LoadingForm.h"
#include "app/boot/LoginForm.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"

namespace app::boot {
namespace {

engine::Handle<UIInitForm>& Current() {
  static engine::Handle<UIInitForm> current;
  return current;
}

}  // namespace

UIInitForm* UIInitForm::Instance() {
  return Current().Get();
}

void UIInitForm::Load(engine::Properties& properties) {
  properties.Require("loadingForm", m_trans_loadingForm);
  properties.Read("loginForm", m_LoginFormTemplate);
  properties.Read("loginFormParent", m_LoginFormParent);
}

void UIInitForm::OnCreate() {
  Current() = this;
  m_UILoadingForm = m_trans_loadingForm->Get<LoadingForm>();
}

void UIInitForm::OnDestroy() {
  if (Current().Get() == this) Current() = nullptr;
}

void UIInitForm::OpenLoadingForm(bool open) {
  m_trans_loadingForm->SetActive(open);
}

bool UIInitForm::IsLoadingFormOpen() const {
  return m_trans_loadingForm->IsActiveSelf();
}

void UIInitForm::RefresgDescription(const std::string& text) {
  m_UILoadingForm->SetDescription(text);
}

void UIInitForm::RefreshExtraDescription(const std::string& text) {
  m_UILoadingForm->SetExtraDescription(text);
}

void UIInitForm::StartSimulateProgress(float target, std::function<void()> onComplete) {
  m_UILoadingForm->SimulateProgress(target, std::move(onComplete));
}

void UIInitForm::StopSimulateProgress() {
  m_UILoadingForm->StopSimulateProgress();
}

LoginForm& UIInitForm::OpenLoginForm(std::function<void(const std::string& clientId)> onLogin) {
  if (!m_LoginForm.Get()) {
    engine::SceneObject* parent = m_LoginFormParent.Get() ? m_LoginFormParent.Get() : &Object();
    engine::SceneObject& panel = m_LoginFormTemplate->Clone(parent);
    panel.SetName("LoginForm");
    panel.SetActive(true);
    m_LoginForm = panel.Get<LoginForm>();
  }
  m_LoginForm->SetOnLogin(std::move(onLogin));
  return *m_LoginForm;
}

void UIInitForm::DestroyLoginForm() {
  if (LoginForm* form = m_LoginForm.Get()) form->Object().Destroy();
  m_LoginForm = nullptr;
}

}  // namespace app::boot
