#include "app/procedure/ProcedurePrivacyPolicy.h"

#include "app/Constant.h"
#include "app/UGF.h"
#include "app/procedure/ProcedureLoginAfterPreLoad.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIEvents.h"
#include "ui/PrivacyPolicyForm.h"
#include "ui/UIExtension.h"

namespace app {

void ProcedurePrivacyPolicy::OnEnter(framework::StateMachine& /*owner*/) {
  m_privacyPolicyForm = {};
  Listen<framework::FormOpened>([this](const framework::FormOpened& event) {
    if (event.userData != this) return;
    if (auto* form = dynamic_cast<ui::PrivacyPolicyForm*>(event.form.Get())) m_privacyPolicyForm = *form;
  });
  ui::UIExtension::OpenUIForm(UGF::UI(), ui::UIFormId::PrivacyPolicyForm, this);
}

void ProcedurePrivacyPolicy::OnUpdate(framework::StateMachine& owner, float /*elapseSeconds*/,
                                      float /*realElapseSeconds*/) {
  if (!UGF::Setting().Has(Constant::PrivacyPolicy())) return;
  owner.ChangeState<ProcedureLoginAfterPreLoad>();
  if (m_privacyPolicyForm && m_privacyPolicyForm->IsOpen()) {
    ui::UIExtension::CloseUIForm(UGF::UI(), *m_privacyPolicyForm);
  }
}

}  // namespace app
