/*
 * Holds the wheel form's smaller helpers: the timer's making and removal, the fresh request for
 * figures when that timer completes, and a frame-by-frame count-up for a label. A timer is created
 * only after the former one is destroyed, so the form holds at most one.
 */
#include <utility>

#include "activities/wheel/TurntableForm.h"
#include "activities/wheel/TurntableFormManager.h"
#include "app/utility/TimerUtility.h"
#include "core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace activities {

void TurntableForm::RefreshForm() {
  RefreshChestBar();
}

void TurntableForm::CreateLastTimer() {
  DestroyLastTimer();
  m_LastTimer = app::TimerUtility::CreateTimer(kLastTimerName);
}

void TurntableForm::DestroyLastTimer() {
  // Never started, the timer would not take its object with it, so the object goes here.
  if (app::TimerUtility* timer = std::exchange(m_LastTimer, {}).Get()) timer->Object().Destroy();
}

void TurntableForm::OnLastTimerCompleted() {
  TurntableFormManager::Instance().RequestTurntableConfig(
      [this](bool success, bool isNewDay) { RefreshAfterConfig(success, isNewDay); });
}

void TurntableForm::OnLastTimerUpdate(double) {}

engine::Task<> TurntableForm::CountUp(engine::Text& label, core::Decimal from, core::Decimal to,
                                      std::function<void()> then) {
  const engine::Handle<engine::Text> shown(label);
  // Counting from 0 to 100 gives a step of 2: the first frame shows 2, the fiftieth 100. A smaller
  // `to` gives a negative step and counts down.
  const core::Decimal step = (to - from) / core::Decimal(kCountUpSteps);
  core::Decimal value = from;
  for (int index = 0; index < kCountUpSteps; ++index) {
    value += step;
    // The label may be destroyed between two frames, so the handle is tested after every wait; the
    // action is then dropped too.
    if (!shown) co_return;
    shown->SetText(core::ToText(value, "N0"));
    co_await engine::NextFrame();
  }
  if (!shown) co_return;
  // Writes the exact target, whatever rounding the division left in the sum.
  shown->SetText(core::ToText(to, "N0"));
  if (then) then();
}

}  // namespace activities
