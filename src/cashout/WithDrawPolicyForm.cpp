#include "cashout/WithDrawPolicyForm.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"

namespace cashout {

// <WithDrawPolicyForm fields="Close Title Content">
void WithDrawPolicyForm::InitUIProperties() {
  varClose = &GetField<engine::Button>(0);
  varTitle = &GetField<engine::Text>(1);
  varContent = &GetField<engine::Text>(2);
}

void WithDrawPolicyForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  OnClickWhileOpen(*varClose, [this] { Close(true); });
  varTitle->SetText(Localize("GetCash_Title"));
  varContent->SetText(Localize("GetCash_Tip"));
  PopIn(Object().At("panel"));
}

void WithDrawPolicyForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (ui::UIExtension::IsBackReleasedFor(*this)) {
    engine::DelayedCall(m_BackKey, kBackKeyDelay, [this] {
      if (IsOpen()) Close(true);
    }).SetRealTime();
  }
}

}  // namespace cashout
