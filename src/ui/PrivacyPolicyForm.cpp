/*
 * Shows the consent page and records the agreement as a saved setting. OnInit looks up the widgets
 * by their paths in the layout, and OnOpen writes the texts and connects the buttons for as long
 * as the form is open. Next and the back key both end in Agree, which stores the consent but
 * leaves the form open.
 */
#include "ui/PrivacyPolicyForm.h"

#include "app/Constant.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "ui/UIExtension.h"

namespace ui {

void PrivacyPolicyForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  content_bg = Object().At("content_bg");
  title = Object().Get<engine::Text>("content_bg/title");
  content = Object().Get<engine::Text>("content_bg/ScrollView/Viewport/Content");
  Privacy_button = Object().Get<engine::Button>("content_bg/Privacy_button");
  text_privacy = Object().Get<engine::Text>("content_bg/Privacy_button/text_privacy");
  btn_next = Object().Get<engine::Button>("content_bg/btn_next");
  text_next = Object().Get<engine::Text>("content_bg/btn_next/text_next");
}

void PrivacyPolicyForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  title->SetText(Localize("User.Title_Data"));
  content->SetText(Localize("User.text"));
  text_privacy->SetText(Localize("User.button"));
  text_next->SetText(Localize("User.Confirm"));
  // This form isn't closed first, so the consent is still to be given after the terms were read.
  OnClickWhileOpen(*Privacy_button, [this] {
    UIExtension::OpenUIForm(framework::Framework::Get<framework::UIComponent>(), UIFormId::UserRuleForm,
                            this);
  });
  OnClickWhileOpen(*btn_next, [this] { Agree(); });

  PopIn(*content_bg);
}

void PrivacyPolicyForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (UIExtension::IsBackReleasedFor(*this)) Agree();
}

void PrivacyPolicyForm::Agree() {
  auto& settings = framework::Framework::Get<framework::SettingComponent>();
  // A second press before the form closes only stores the same value again.
  settings.SetBool(app::Constant::PrivacyPolicy(), true);
  settings.Save();
}

}  // namespace ui
