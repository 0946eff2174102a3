/*
 * Hands six component types to the registry: five forms and SelectLanguageItem, a plain component
 * that stands for a row inside a layout.
 */
#include "ui/OnboardingForms.h"

#include "engine/layout/ComponentRegistry.h"
#include "ui/PrivacyPolicyForm.h"
#include "ui/RuleForm.h"
#include "ui/SelectLanguageForm.h"
#include "ui/SelectLanguageItem.h"
#include "ui/SettingForm.h"
#include "ui/UserRuleForm.h"

namespace ui {

void RegisterOnboardingForms(engine::ComponentRegistry& registry) {
  registry
      .Add<SelectLanguageForm, PrivacyPolicyForm, UserRuleForm, SettingForm, RuleForm, SelectLanguageItem>();
}

}  // namespace ui
