#include "ui/DialogForm.h"

#include <string>

#include "core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/base/BaseComponent.h"
#include "ui/UIExtension.h"

namespace ui {

void DialogForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  m_Panel = Object().At("panel");
  m_TitleText = Object().Get<engine::Text>("panel/ribbon/title");
  m_MessageText = Object().Get<engine::Text>("panel/message");
  for (int mode = 1; mode <= kModeCount; ++mode) {
    engine::SceneObject& root = Object().At("panel/mode_" + std::to_string(mode));
    auto button = [&root](const char* name) {
      engine::SceneObject* found = root.Find(name);
      return found ? engine::Handle<engine::Button>(found->TryGet<engine::Button>())
                   : engine::Handle<engine::Button>();
    };
    m_ModeObjects.push_back({root, button("confirm"), button("cancel"), button("other")});
  }
}

void DialogForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  const auto* params = userData.As<app::boot::DialogParams>();
  if (!params) {
    core::Log::Warning("DialogParams is invalid.");
    Close(false);
    return;
  }
  m_DialogMode = params->Mode;
  for (std::size_t i = 0; i < m_ModeObjects.size(); ++i) {
    m_ModeObjects[i].root->SetActive(static_cast<int>(i) + 1 == m_DialogMode);
  }
  m_TitleText->SetText(params->Title);
  m_MessageText->SetText(params->Message);
  m_PauseGame = params->PauseGame;
  if (m_PauseGame) framework::Framework::Get<framework::BaseComponent>().PauseGame();
  m_UserData = params->UserData;
  m_OnClickConfirm = params->OnClickConfirm;
  m_OnClickCancel = params->OnClickCancel;
  m_OnClickOther = params->OnClickOther;
  for (const ModeLayout& layout : m_ModeObjects) {
    SetLabel(layout.confirm, params->ConfirmText, "Dialog.UpdateButton");
    SetLabel(layout.cancel, params->CancelText, "Dialog.CancelButton");
    SetLabel(layout.other, params->OtherText, "Dialog.OtherButton");
    if (layout.confirm) WhileOpen(layout.confirm->OnClick([this] { Click(m_OnClickConfirm, true); }));
    if (layout.cancel) WhileOpen(layout.cancel->OnClick([this] { Click(m_OnClickCancel, true); }));
    if (layout.other) WhileOpen(layout.other->OnClick([this] { Click(m_OnClickOther, true); }));
  }
  PopIn(*m_Panel);
}

void DialogForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  Reset();
  UGuiForm::OnClose(isShutdown, userData);
}

// The back key is the cancel button, in the layouts that have one.
void DialogForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!UIExtension::IsBackReleasedFor(*this)) return;
  const bool hasCancel = m_DialogMode >= 1 && m_DialogMode <= kModeCount &&
                         m_ModeObjects[static_cast<std::size_t>(m_DialogMode - 1)].cancel;
  if (hasCancel) Click(m_OnClickCancel, false);
}

void DialogForm::SetLabel(engine::Handle<engine::Button> button, const std::string& text,
                          const char* defaultKey) {
  if (!button) return;
  button->Object().Get<engine::Text>("label").SetText(text.empty() ? Localize(defaultKey) : text);
}

// The action may open another dialog or close this one, so it runs on copies, before the form closes.
void DialogForm::Click(const app::boot::DialogAction& action, bool withSound) {
  const app::boot::DialogAction run = action;
  const framework::UserData userData = m_UserData;
  if (run) run(userData);
  if (!IsOpen()) return;
  if (withSound) {
    Close();
  } else {
    Close(false);
  }
}

void DialogForm::Reset() {
  if (m_PauseGame) {
    if (auto* base = framework::Framework::Find<framework::BaseComponent>()) base->ResumeGame();
  }
  m_DialogMode = 1;
  m_PauseGame = false;
  m_UserData = {};
  m_OnClickConfirm = {};
  m_OnClickCancel = {};
  m_OnClickOther = {};
}

}  // namespace ui
