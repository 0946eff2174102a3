/*
 * Binds the spinner and caption from the form's field list, then keeps the spinner turning from
 * opening to closing.
 */
#include "ui/NetLoadingForm.h"

#include <stdexcept>

#include "engine/tween/Tweening.h"
#include "engine/ui/Text.h"

namespace ui {

// The spinner is a rectangle that turns, so its entry names an object rather than a component.
void NetLoadingForm::InitUIProperties() {
  const auto& fields = GetFieldsProperties();
  if (fields.empty() || !fields[0].Targets.front())
    throw std::runtime_error("NetLoadingForm has no field 0 (varLoadIcon).");
  varLoadIcon = fields[0].Targets.front();
  varLoadText = GetField<engine::Text>(1);
}

void NetLoadingForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  // Starting from 0 makes the tween's end of -360 exactly one clockwise turn at each opening.
  varLoadIcon->GetTransform().SetLocalRotation(0);
  varLoadText->SetText(Localize("Common_Loading"));
  // It loops without end, so only the Kill in OnClose stops it.
  iconTween = engine::RotateTo(*varLoadIcon, -360, kTurnSeconds)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(-1)
                  .SetRealTime();
}

void NetLoadingForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  iconTween.Kill();
  UGuiForm::OnClose(isShutdown, userData);
}

}  // namespace ui
