/*
 * Fills the demo scene once its layout has loaded: Load takes the widgets and numbers from the
 * layout, and OnStart translates the texts, then sets the goal, the list of days and the news.
 * WidgetDemoRow draws one day from the model that the list's row currently holds.
 */
#include "ui/widgets/WidgetShowcase.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/Decimal.h"
#include "core/Format.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "ui/UGuiForm.h"
#include "ui/widgets/CircleImage.h"
#include "ui/widgets/LoopScroll.h"
#include "ui/widgets/TextClickHandler.h"

namespace ui {
namespace {

// Falls back to the key itself when there is no localization component.
std::string Localized(std::string_view key) {
  const auto* localization = framework::Framework::Find<framework::LocalizationComponent>();
  return localization ? localization->GetString(key) : std::string(key);
}

}  // namespace

void WidgetDemoRow::RefreshUI() {
  // A null model and a model of another type both give null here, which hides all the row's
  // children.
  const auto* day = dynamic_cast<const GoldDayModel*>(Model().get());
  for (const auto& child : Object().Children()) child->SetActive(day != nullptr);
  if (!day) return;
  // Ids count from 0, so the first day reads as 1.
  Object().Get<engine::Text>("day").SetText(core::Format(Localized("Widgets.Day"), day->id + 1));
  Object()
      .Get<engine::Text>("gold/value")
      .SetText(UGuiForm::FormatCoinDisplay(core::Decimal(day->gold), false));
}

int WidgetShowcase::GoldOfDay(int day) {
  // Day 6 gives 100 + 150 + 500 = 750, and day 7 drops back to 275.
  return 100 + 25 * day + (day % 7 == 6 ? 500 : 0);
}

void WidgetShowcase::Load(engine::Properties& properties) {
  properties.Require("goal", m_Goal);
  properties.Require("goalLabel", m_GoalLabel);
  properties.Require("list", m_List);
  properties.Require("row", m_Row);
  properties.Require("news", m_News);
  properties.Read("percent", m_Percent);
  properties.Read("days", m_Days);
}

void WidgetShowcase::OnStart() {
  // Runs first, so it sees the layout's own texts and not the ones set below.
  LocalizeTexts();
  m_Goal->SetShowPercent(m_Percent);
  m_GoalLabel->SetText(core::Format("{0}%", static_cast<int>(std::lround(m_Percent * 100))));

  LoopScroll::Models days;
  for (int day = 0; day < m_Days; ++day) days.push_back(std::make_shared<GoldDayModel>(day, GoldOfDay(day)));
  m_List->SetModels(std::move(days));
  m_List->Init(m_List->Object().At("Viewport/Content"), *m_Row);

  m_News->SetText(Localized("Widgets.NewsShort"), Localized("Widgets.NewsWhole"));
}

void WidgetShowcase::LocalizeTexts() {
  const auto* localization = framework::Framework::Find<framework::LocalizationComponent>();
  if (!localization) return;
  for (engine::Text* text : Object().AllInChildren<engine::Text>()) {
    // A text that is not a known key stays as it is.
    if (localization->HasString(text->GetText())) text->SetText(localization->GetString(text->GetText()));
  }
}

}  // namespace ui
