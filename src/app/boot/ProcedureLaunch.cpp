#include "app/boot/ProcedureLaunch.h"

#include "app/SingletonManager.h"
#include "app/UGF.h"
#include "app/boot/BuiltinDataComponent.h"
#include "app/boot/Constant.h"
#include "app/boot/ProcedureVersionCheck.h"
#include "app/boot/SoundExtension.h"
#include "app/boot/UIExtension.h"
#include "app/boot/UIInitForm.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/setting/SettingComponent.h"

namespace app::boot {

const char* ProcedureLaunch::VariantOf(framework::Language language) {
  return language == framework::Language::English ? "en-us" : "zh-cn";
}

void ProcedureLaunch::OnEnter(framework::StateMachine& owner) {
  m_Owner = &owner;
  m_FillStarted = false;
  SingletonManager::Instance().Initialize();

  UIExtension::OpenUIInitForm(UGF::UI());
  if (UIInitForm* view = UIInitForm::Instance()) view->OpenLoadingForm(true);

  UGF::BuiltinData().InitBuildInfo();

  // The boot layer speaks Brazilian Portuguese or English; the choice is not stored here.
  framework::LocalizationComponent& localization = UGF::Localization();
  framework::Language language = localization.GetLanguage();
  const framework::SettingComponent& settings = UGF::Setting();
  if (settings.Has(Constant::Setting::Language)) {
    const std::string stored = settings.GetString(Constant::Setting::Language);
    if (const auto parsed = framework::ParseLanguage(stored)) language = *parsed;
  }
  language = language == framework::Language::PortugueseBrazil ? framework::Language::PortugueseBrazil
                                                               : framework::Language::English;
  localization.SetLanguage(language);

  UGF::Resource().SetCurrentVariant(VariantOf(language));

  SoundExtension::ApplyStoredSettings(UGF::Sound(), UGF::Setting());

  UGF::BuiltinData().InitDefaultDictionary();
}

void ProcedureLaunch::OnUpdate(framework::StateMachine& /*owner*/, float /*elapseSeconds*/,
                               float /*realElapseSeconds*/) {
  if (m_FillStarted) return;
  m_FillStarted = true;
  UIInitForm* view = UIInitForm::Instance();
  if (!view) {
    m_Owner->ChangeState<ProcedureVersionCheck>();
    return;
  }
  view->StartSimulateProgress(kLaunchProgress, WhileCurrent().Bind([this] {
    if (UIInitForm* current = UIInitForm::Instance()) current->StopSimulateProgress();
    m_Owner->ChangeState<ProcedureVersionCheck>();
  }));
}

}  // namespace app::boot
