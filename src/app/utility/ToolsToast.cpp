// The toast of Tools, apart from the input checks: it needs the forms.
#include "app/utility/Tools.h"
#include "framework/Framework.h"
#include "framework/reference/ReferencePool.h"
#include "framework/ui/UIComponent.h"
#include "ui/TextPromptParams.h"
#include "ui/TipsPopupForm.h"
#include "ui/UIExtension.h"

namespace app {

// A pooled object may come back cleared, so the toast's look is set here, not left to construction.
void Tools::ShowTipsPopupForm(const std::string& text) {
  auto params = framework::ReferencePool::Acquire<ui::TextPromptParams>();
  params->content = text;
  params->color = {1, 1, 1, 1};
  params->showTime = ui::TextPromptParams::kShowTime;

  auto& uiComponent = framework::Framework::Get<framework::UIComponent>();
  if (auto* shown = dynamic_cast<ui::TipsPopupForm*>(
          ui::UIExtension::GetUIForm(uiComponent, ui::UIFormId::TextPromptForm))) {
    shown->UpdateText(std::move(params));
    return;
  }
  ui::UIExtension::OpenUIForm(uiComponent, ui::UIFormId::TextPromptForm, std::move(params));
}

}  // namespace app
