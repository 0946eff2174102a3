/*
 * Shows the picture passed in when the form is opened, with a panel that pops in, a burst and a
 * sound, and closes on the button or the back key. OnOpen sets the texts and titles anew on each
 * visit, so a reused form follows the current language.
 */
#include "activities/photo/PhotoRewardForm.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "ui/UIExtension.h"

namespace activities {

void PhotoRewardForm::InitUIProperties() {
  varPhoto_image = GetField<engine::Image>(0);
  varReward_btn = GetField<engine::Button>(1);
  varReward_text = GetField<engine::Text>(2);
  varTitle_us = GetFieldObject(3);
  varTitle_br = GetFieldObject(4);
  varPanel = GetFieldObject(5);
  varBurst = GetFieldObject(6);
}

void PhotoRewardForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  varReward_text->SetText(Localize("Color.Claim"));
  varPanel->Get<engine::Text>("done").SetText(Localize("Color.Done"));
  varPanel->Get<engine::Text>("note").SetText(Localize("Color.DoneNote"));
  // If the user data carries no sprite, the image is left as it is.
  if (auto picture = userData.Share<engine::Sprite>()) varPhoto_image->SetSprite(std::move(picture));
  OnClickWhileOpen(*varReward_btn, [this] { Close(false); });
  // Just one of the two titles shows; every language other than English gets varTitle_br.
  const bool english = framework::Framework::Get<framework::LocalizationComponent>().GetLanguage() ==
                       framework::Language::English;
  varTitle_us->SetActive(english);
  varTitle_br->SetActive(!english);

  PopIn(*varPanel, kPopSeconds, kPopStartScale);
  // The burst plays each time it is shown.
  varBurst->SetActive(false);
  varBurst->SetActive(true);
  PlayUISound(kFinishedSound);
}

void PhotoRewardForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (ui::UIExtension::IsBackReleasedFor(*this)) Close(false);
}

}  // namespace activities
