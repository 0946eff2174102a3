#include "ui/ConfirmSelectForm.h"

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"

namespace ui {

void ConfirmSelectForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  text_title = Object().Get<engine::Text>("panel/ribbon/text_title");
  text_content = Object().Get<engine::Text>("panel/text_content");
  btn_confirm = Object().Get<engine::Button>("panel/btn_confirm");
  btn_cancel = Object().Get<engine::Button>("panel/btn_cancel");
  m_Panel = Object().At("panel");
}

void ConfirmSelectForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  m_Params = userData.Share<ConfirmSelectParams>();
  if (!m_Params) m_Params = std::make_shared<ConfirmSelectParams>();
  text_title->SetText(m_Params->title);
  text_content->SetText(m_Params->content);
  btn_confirm->Object().Get<engine::Text>("text").SetText(m_Params->confirmBtnText);
  btn_cancel->Object().Get<engine::Text>("text").SetText(m_Params->cancelBtnText);
  WhileOpen(btn_confirm->OnClick([this] { Choose(true, true); }));
  WhileOpen(btn_cancel->OnClick([this] { Choose(false, true); }));

  PopIn(*m_Panel);
}

void ConfirmSelectForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  m_Params.reset();  // back to the pool
  UGuiForm::OnClose(isShutdown, userData);
}

void ConfirmSelectForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (UIExtension::IsBackReleasedFor(*this)) Choose(false, false);
}

// The action may open another form or close this one, so it is taken out before it runs.
void ConfirmSelectForm::Choose(bool confirm, bool withSound) {
  if (!m_Params) return;
  const std::function<void()> action = confirm ? m_Params->confirmCallback : m_Params->cancelCallback;
  if (action) action();
  if (!IsOpen()) return;
  if (withSound) {
    Close();
  } else {
    Close(false);
  }
}

}  // namespace ui
