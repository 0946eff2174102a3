/*
 * Lets the player pick one of two languages and applies the pick. The toggles only record it;
 * OnNext compares it with the current language and either completes at once or switches the
 * language and asks for its dictionary. The result of that load comes back as an event, which runs
 * the stored callback and so Complete. Complete saves the language, announces the change and
 * closes the form.
 */
#include "ui/SelectLanguageForm.h"

#include <string>

#include "app/Constant.h"
#include "app/events/LanguageChangeCompleteEventArgs.h"
#include "app/procedure/ProcedureSelectLanguage.h"
#include "core/Log.h"
#include "data/AssetUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "ui/UIExtension.h"

namespace ui {
namespace {

framework::LocalizationComponent& Localization() {
  return framework::Framework::Get<framework::LocalizationComponent>();
}

}  // namespace

void SelectLanguageForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  img_mask = Object().Get<engine::Image>("img_mask");
  m_MainUI = Object().At("MainUI");
  title = Object().Get<engine::Text>("MainUI/title");
  ok = Object().Get<engine::Button>("MainUI/ok");
  ok_text = Object().Get<engine::Text>("MainUI/ok/ok_text");
  us = Object().Get<engine::Toggle>("MainUI/Languagepoint/us");
  us_text = Object().Get<engine::Text>("MainUI/Languagepoint/us/us_text");
  br = Object().Get<engine::Toggle>("MainUI/Languagepoint/br");
  br_text = Object().Get<engine::Text>("MainUI/Languagepoint/br/br_text");
}

void SelectLanguageForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  Listen<framework::DictionaryLoaded>([this](const framework::DictionaryLoaded& event) {
    // ReadData was given this form as user data, which tells its own load from one started
    // elsewhere.
    if (event.userData != this) return;
    // Moved into a local first, so the running callback doesn't depend on the member while
    // Complete closes the form.
    if (const auto changed = std::move(onLanguageChanged)) changed();
  });
  Listen<framework::DictionaryLoadFailed>([this](const framework::DictionaryLoadFailed& event) {
    if (event.userData != this) return;
    // OnNext switched the language before the read, so a failure puts the former one back.
    // Complete still runs and ends the choice with that language.
    Localization().SetLanguage(curLanguageIndex);
    if (const auto changed = std::move(onLanguageChanged)) changed();
    core::Log::Error("Can not load dictionary '{0}' from '{1}' with error message '{2}'.", event.assetName,
                     event.assetName, event.errorMessage);
  });
  OnClickWhileOpen(*ok, [this] { OnNext(); });
  // Only a toggle that goes on writes the choice; the one that goes off in the same change is
  // ignored.
  WhileOpen(us->OnValueChanged([this](bool on) {
    if (on) selectLanguageIndex = framework::Language::English;
  }));
  WhileOpen(br->OnValueChanged([this](bool on) {
    if (on) selectLanguageIndex = framework::Language::PortugueseBrazil;
  }));
  title->SetText(Localize("Language.Title"));
  ok_text->SetText(Localize("Language.next"));
  us_text->SetText(Localize("Language.English"));
  br_text->SetText(Localize("Language.Portuguese"));
  // Any current language other than English shows as Portuguese.
  const bool english = Localization().GetLanguage() == framework::Language::English;
  (english ? us : br)->SetOnSilently(true);
  (english ? br : us)->SetOnSilently(false);
  // The silent calls above don't reach the toggle handlers, so the choice is set here to match.
  selectLanguageIndex = english ? framework::Language::English : framework::Language::PortugueseBrazil;

  PopIn(*m_MainUI);
}

void SelectLanguageForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!UIExtension::IsBackReleasedFor(*this) || IsFirstRunChoice()) return;
  // The form may have been closed another way when the delay is over, hence the second check.
  engine::DelayedCall(WhileOpen(), kBackCloseDelay, [this] {
    if (IsOpen()) Close(false);
  }).SetRealTime();
}

void SelectLanguageForm::OnNext() {
  auto& ui = framework::Framework::Get<framework::UIComponent>();
  if (selectLanguageIndex == Localization().GetLanguage()) {
    Complete();
  } else {
    curLanguageIndex = Localization().GetLanguage();
    Localization().SetLanguage(selectLanguageIndex);
    // Set before the read starts, so it is in place however soon the load event arrives.
    onLanguageChanged = [this] { Complete(); };
    Localization().ReadData(data::AssetUtility::GetDictionaryAsset(selectLanguageIndex, "Default", false),
                            app::Constant::AssetPriority::DictionaryAsset, this);
  }
  // This doesn't wait for a dictionary that is still loading; SettingForm rewrites its texts when
  // the change event comes.
  if (UIExtension::HasUIForm(ui, UIFormId::MainForm))
    UIExtension::OpenUIForm(ui, UIFormId::SettingForm, this);
}

void SelectLanguageForm::Complete() {
  IsCompleteSeleteLanguage = true;
  auto& settings = framework::Framework::Get<framework::SettingComponent>();
  // The name comes from the localization and not from the pick, so after a failed load the
  // restored language is stored.
  settings.SetString(app::ProcedureSelectLanguage::kLanguageSetting,
                     framework::LanguageName(Localization().GetLanguage()));
  settings.Save();
  framework::Events().Fire(app::LanguageChangeCompleteEventArgs::EventId(),
                           app::LanguageChangeCompleteEventArgs::Create(this));
  if (IsOpen()) Close();
}

bool SelectLanguageForm::IsFirstRunChoice() {
  const auto* procedures = framework::Framework::Find<framework::ProcedureComponent>();
  // With no procedure component or no current procedure this is false, and the back key may close
  // the form.
  return procedures && dynamic_cast<app::ProcedureSelectLanguage*>(procedures->Current()) != nullptr;
}

}  // namespace ui
