#include "app/boot/UpdateResourceForm.h"

#include "engine/layout/Properties.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace app::boot {

void UpdateResourceForm::Load(engine::Properties& properties) {
  properties.Require("bar", m_ProgressSlider);
  properties.Require("text", m_ProgressText);
}

void UpdateResourceForm::SetProgress(float progress, const std::string& text) {
  m_ProgressSlider->SetValue(progress);
  m_ProgressText->SetText(text);
}

}  // namespace app::boot
