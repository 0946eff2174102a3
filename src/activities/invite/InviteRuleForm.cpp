/*
 * Fills a static page of localized rules and closes it from its button or the back key; it makes
 * no request and keeps no state.
 */
#include "activities/invite/InviteRuleForm.h"

#include "activities/invite/InviteManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"

namespace activities {

// <InviteRuleForm fields="varBtn_back varText_title varRule_content">
void InviteRuleForm::InitUIProperties() {
  varBtn_back = &GetField<engine::Button>(0);
  varText_title = &GetField<engine::Text>(1);
  varRule_content = &GetField<engine::Text>(2);
}

void InviteRuleForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  varText_title->SetText(Localize("Invite_38"));
  varRule_content->SetText(Localize("New_Invite_5"));
  OnClickWhileOpen(*varBtn_back, [this] {
    // Goes through the manager first so that the serial id it stored is cleared as well.
    InviteManager::Instance().CloseInviteRuleForm();
    if (IsOpen()) Close(true);  // opened by someone else
  });
  PopIn(Object().At("panel"));
}

void InviteRuleForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // Closes without the manager, whose close method copes with a form that is already gone.
  if (ui::UIExtension::IsBackReleasedFor(*this)) Close(true);
}

}  // namespace activities
