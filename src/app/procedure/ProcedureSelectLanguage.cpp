#include "app/procedure/ProcedureSelectLanguage.h"

#include "app/Constant.h"
#include "app/UGF.h"
#include "app/boot/UIInitForm.h"
#include "app/procedure/ProcedureLogin.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIEvents.h"
#include "platform/Platform.h"
#include "ui/SelectLanguageForm.h"
#include "ui/UIExtension.h"

namespace app {

void ProcedureSelectLanguage::OnEnter(framework::StateMachine& owner) {
  m_selectLanguageForm = {};
  Listen<framework::FormOpened>([this](const framework::FormOpened& event) {
    if (event.userData != this) return;
    if (auto* form = dynamic_cast<ui::SelectLanguageForm*>(event.form.Get())) m_selectLanguageForm = *form;
  });
  if (UGF::Setting().Has(kLanguageSetting)) {
    owner.ChangeState<ProcedureLogin>();
    return;
  }
  ui::UIExtension::OpenUIForm(UGF::UI(), ui::UIFormId::SelectLanguageForm, this);
  if (platform::Platform::IsInstalled()) {
    platform::Platform::Attribution().TrackEvent(
        platform::AttributionEvent(std::string(Constant::AttributionLanguageToken)));
  }
}

void ProcedureSelectLanguage::OnUpdate(framework::StateMachine& owner, float /*elapseSeconds*/,
                                       float /*realElapseSeconds*/) {
  if (!m_selectLanguageForm || !m_selectLanguageForm->IsCompleteSeleteLanguage) return;
  if (boot::UIInitForm* view = boot::UIInitForm::Instance()) {
    view->RefreshExtraDescription("");
    view->RefresgDescription(UGF::Localization().GetString("Common_Loading"));
  }
  owner.ChangeState<ProcedureLogin>();
}

}  // namespace app
