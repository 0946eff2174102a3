#include "ui/ChangeLanguageDebuggerWindow.h"

#include "app/procedure/ProcedureSelectLanguage.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"

namespace ui {

void ChangeLanguageDebuggerWindow::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
  if (!m_NeedRestart) return;
  m_NeedRestart = false;
  framework::Framework::Shutdown(framework::ShutdownType::Restart);
}

void ChangeLanguageDebuggerWindow::OnDraw(framework::DebuggerPanel& panel) {
  panel.Label("<b>Change Language</b>");
  panel.BeginRow();
  if (panel.Button("Chinese Simplified", kButtonHeight)) ChangeTo(framework::Language::ChineseSimplified);
  if (panel.Button("Chinese Traditional", kButtonHeight)) ChangeTo(framework::Language::ChineseTraditional);
  if (panel.Button("English", kButtonHeight)) ChangeTo(framework::Language::English);
  panel.EndRow();
}

void ChangeLanguageDebuggerWindow::ChangeTo(framework::Language language) {
  framework::Framework::Get<framework::LocalizationComponent>().SetLanguage(language);
  auto& settings = framework::Framework::Get<framework::SettingComponent>();
  settings.SetString(app::ProcedureSelectLanguage::kLanguageSetting, framework::LanguageName(language));
  settings.Save();
  m_NeedRestart = true;
}

}  // namespace ui
