#include "ui/CommonForms.h"

#include "engine/layout/ComponentRegistry.h"
#include "ui/CommonButton.h"
#include "ui/ConfirmSelectForm.h"
#include "ui/DialogForm.h"
#include "ui/NetLoadingForm.h"
#include "ui/TipsPopupForm.h"

namespace ui {

void RegisterCommonForms(engine::ComponentRegistry& registry) {
  registry.Add<TipsPopupForm, NetLoadingForm, ConfirmSelectForm, DialogForm, CommonButton>();
}

}  // namespace ui
