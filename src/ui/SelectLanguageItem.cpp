/*
 * Fills one row of a language list from a data row. OnCreate finds the widgets that Init uses, so
 * it has to run first.
 */
#include "ui/SelectLanguageItem.h"

#include "data/DRLanguage.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "ui/UIExtension.h"

namespace ui {

void SelectLanguageItem::OnCreate() {
  m_Toggle = Object().Get<engine::Toggle>();
  text_language = Object().Get<engine::Text>("Background/text_language");
  text_country = Object().Get<engine::Text>("text_country");
  icon_country = Object().Get<engine::Image>("mask/icon_country");
}

void SelectLanguageItem::Init(const data::DRLanguage& row, bool isSelected) {
  UIExtension::SetImageBySpriteUrl(*icon_country, row.CountryIconPath);
  // Set silently, so that filling a row doesn't count as the player's choice.
  m_Toggle->SetOnSilently(isSelected);
  // Only the address is kept, so the data row must live as long as LanguageInfo is read.
  LanguageInfo = &row;
  text_language->SetText(framework::Framework::Get<framework::LocalizationComponent>().GetString(
      "Language." + row.LanguageName));
  text_country->SetText(row.CountryName);
  Object().SetActive(true);
}

}  // namespace ui
