/*
 * Fills one list row from a reward entry through three text children that are looked up once, when
 * the row is bound; showing, hiding and destroying act on the row object instead.
 */
#include "activities/invite/OnTheWayItem.h"

#include <ctime>

#include <fmt/core.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/UGuiForm.h"

namespace activities {

OnTheWayItem::OnTheWayItem(engine::SceneObject& row)
    : m_Row(&row),
      m_Amount(&row.Get<engine::Text>("amount")),
      m_Date(&row.Get<engine::Text>("date")),
      m_Comment(&row.Get<engine::Text>("comment")) {}

void OnTheWayItem::SetData(const on_the_way_reward_item& entry, const std::string& condition) {
  m_Amount->SetText(fmt::format("+{0} ", ui::UGuiForm::FormatCoinDisplay(entry.reward.num, true, 2)));
  m_Date->SetText(LocalDate(entry.date));
  m_Comment->SetText(condition);
}

void OnTheWayItem::SetActive(bool active) {
  if (m_Row) m_Row->SetActive(active);
}

void OnTheWayItem::Destroy() {
  if (m_Row) m_Row->Destroy();
}

std::string OnTheWayItem::LocalDate(std::int64_t unixSeconds) {
  const std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&time, &local);
  // tm_year counts from 1900 and tm_mon from 0, so a tm_year of 124 prints as 2024 and a tm_mon of
  // 0 as 01.
  return fmt::format("{:04}/{:02}/{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace activities
