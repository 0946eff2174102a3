/*
 * Shows a localized title and the rules until OK or the back key closes the page. The widgets are
 * looked up once, but the texts are read at each opening, so they follow a language change.
 */
#include "ui/RuleForm.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"

namespace ui {

void RuleForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  info = Object().At("info");
  ok_button = Object().Get<engine::Button>("info/ok_button");
  title = Object().Get<engine::Text>("info/title");
  rule_info = Object().Get<engine::Text>("info/ScrollView/Viewport/rule_info");
}

void RuleForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  title->SetText(Localize("Setting.Rule"));
  rule_info->SetText(Localize("Setting.Rule_info"));
  // WhileOpen ends the subscription with this opening; otherwise reopening would add a second
  // handler.
  WhileOpen(ok_button->OnClick([this] { Close(false); }));

  PopIn(*info);
}

void RuleForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (UIExtension::IsBackReleasedFor(*this)) Close(false);
}

}  // namespace ui
