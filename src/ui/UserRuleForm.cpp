/*
 * Shows two localized texts and offers two ways out, the close button and the back key. Both end
 * in Leave, which closes the form and then decides whether the settings open.
 */
#include "ui/UserRuleForm.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/ui/UIComponent.h"
#include "ui/UIExtension.h"

namespace ui {

void UserRuleForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  info = Object().At("info");
  title = Object().Get<engine::Text>("info/title");
  content = Object().Get<engine::Text>("info/ScrollView/Viewport/Content");
  btn_close = Object().Get<engine::Button>("info/btn_close");
  mask = Object().Get<engine::Image>("mask");
}

void UserRuleForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  title->SetText(Localize("User.Sec.Title"));
  content->SetText(Localize("User.Sec.Content"));
  // The subscription lasts for one opening, so reopening the form does not stack a second click
  // handler.
  WhileOpen(btn_close->OnClick([this] { Leave(true); }));

  PopIn(*info);
}

void UserRuleForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (UIExtension::IsBackReleasedFor(*this)) Leave(false);
}

void UserRuleForm::Leave(bool withSound) {
  if (withSound) PlayUISound(1);
  Close(false);
  auto& ui = framework::Framework::Get<framework::UIComponent>();
  // Settings follow only where the main form exists; otherwise the form just closes.
  if (UIExtension::HasUIForm(ui, UIFormId::MainForm)) UIExtension::OpenUIForm(ui, UIFormId::SettingForm);
}

}  // namespace ui
