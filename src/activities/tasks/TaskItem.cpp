/*
 * Fills one row of the task list and animates it to a newer state. InitUI shows a state at once
 * and keeps it in oldData; DoAnimator compares the newer state with that, moves the bar if the
 * progress differs and, for a done task, sends the stars off and then sets the mark. Tweens and
 * delayed calls hang on m_Life, which InitUI and Hide end before they touch the row.
 */
#include "activities/tasks/TaskItem.h"

#include <string>

#include "core/Culture.h"
#include "core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "ui/UGuiForm.h"

namespace activities {
namespace {

// A total of zero or less would make the division meaningless, so any progress then counts as full
// and none as empty. Otherwise 3 of 4 gives 0.75; the result is not clamped.
float Fraction(const TaskData& data) {
  if (data.total_progress <= 0) return data.current_progress > 0 ? 1.0f : 0.0f;
  return static_cast<float>(data.current_progress) / static_cast<float>(data.total_progress);
}

}  // namespace

TaskItem::TaskItem(ui::UGuiForm& form, engine::SceneObject& row)
    : m_Form(form),
      m_Row(row),
      desText(row.Get<engine::Text>("desText")),
      starText(row.Get<engine::Text>("star/starText")),
      slider(row.Get<engine::Image>("slider/fill")),
      okObj(row.At("okObj")),
      m_StarGroup(row.At("star")),
      flyStarItem(row.At("fly")) {}

void TaskItem::InitUI(const TaskData& data) {
  // A fill, sound or mark still pending from an earlier animation would otherwise write over the
  // state shown below.
  m_Life.End();
  oldData = data;
  taskID = data.task_id;
  m_Row->SetActive(true);
  auto& localization = framework::Framework::Get<framework::LocalizationComponent>();
  // The key is built from the type, so type 3 reads "Task.type_3", with the required total as the
  // argument for its text.
  desText->SetText(
      localization.GetString("Task.type_" + std::to_string(data.task_type), data.total_progress));
  starText->SetText(core::ToText(core::Decimal(data.star_reward_number), "N0"));
  slider->SetFillAmount(Fraction(data));
  ShowCollected(data.task_status == TaskData::kCollected);
}

void TaskItem::Hide() {
  m_Life.End();
  m_Row->SetActive(false);
}

// oldData is left alone here, so a further call compares with the same old state until InitUI
// stores a new one.
void TaskItem::DoAnimator(const TaskData& data, engine::Vec2 target) {
  const bool done = data.task_status == TaskData::kDone;
  // With equal progress the bar has nothing to move, so a done task sends its stars at once
  // instead of after the fill.
  if (oldData && oldData->current_progress == data.current_progress) {
    if (done) FlyAndMark(target);
    return;
  }
  engine::Image* fill = slider.Get();
  engine::ValueTo(
      m_Life, [fill] { return fill->FillAmount(); }, [fill](float amount) { fill->SetFillAmount(amount); },
      Fraction(data), kFillSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this, done, target] {
        // The stars wait for the full bar: with a fill of 0.5 seconds and a mark delay of 1.2, the
        // mark comes about 1.7 seconds after the start.
        if (done) FlyAndMark(target);
      });
}

void TaskItem::FlyAndMark(engine::Vec2 target) {
  flyStarItem.Show(target);
  engine::DelayedCall(m_Life, FlyStarItem::kFlightSeconds, [this] {
    m_Form.PlayUISound(kStarsArriveSound);
  }).SetRealTime();
  // Both delays count from the take-off, not from each other.
  engine::DelayedCall(m_Life, kMarkDelay, [this] { ShowCollected(true); }).SetRealTime();
}

void TaskItem::ShowCollected(bool collected) {
  // The mark and the star group are never shown together; one replaces the other.
  okObj->SetActive(collected);
  m_StarGroup->SetActive(!collected);
}

}  // namespace activities
