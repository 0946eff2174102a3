#include "app/utility/TimerUtility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace app {

TimerUtility::TimerUtility() {
  EnableUpdates();
}

TimerUtility& TimerUtility::CreateTimer(const std::string& timerName) {
  return engine::Engine::Current().GetWorld().Create(timerName).Add<TimerUtility>();
}

std::string TimerUtility::FormatTime(double seconds) {
  // Halves go to the even second; a count-down's last report, a moment below zero, reads as zero.
  const auto total = static_cast<std::int64_t>(std::max(0.0, std::nearbyint(seconds)));
  const std::int64_t hours = total / 3600 % 24;
  const std::int64_t minutes = total / 60 % 60;
  const std::int64_t rest = total % 60;
  if (hours > 0) return core::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, rest);
  if (minutes > 0) return core::Format("{0:D2}:{1:D2}", minutes, rest);
  return core::Format("00:{0:D2}", rest);
}

void TimerUtility::StartTiming(double timeTarget, bool isDownNow, CompletedEvent onCompleted,
                               UpdateEvent onUpdate, bool isRepeate, bool isIgnoreTimeScale, bool isDestory,
                               double offestTime, bool isEnd, bool isTimer) {
  m_TimeTarget = timeTarget;
  m_isDownNow = isDownNow;
  if (onCompleted) m_OnCompleted = std::move(onCompleted);
  if (onUpdate) m_OnUpdate = std::move(onUpdate);
  m_isRepeate = isRepeate;
  m_isIgnoreTimeScale = isIgnoreTimeScale;
  m_isDestory = isDestory;
  m_offestTime = offestTime;
  m_isEnd = isEnd;
  m_isTimer = isTimer;
  m_isPaused = false;
  m_TimerStart = Clock();
}

void TimerUtility::pauseTimer() {
  if (!m_isTimer || m_isEnd) return;
  m_isTimer = false;
  m_isPaused = true;
  _pauseTime = Clock();
}

void TimerUtility::connitueTimer() {
  if (!m_isPaused || m_isEnd) return;
  m_isTimer = true;
  m_isPaused = false;
  m_offestTime += Clock() - _pauseTime;
}

void TimerUtility::reStartTimer() {
  m_offestTime = 0;
  m_TimerStart = Clock();
  m_isTimer = true;
  m_isPaused = false;
}

void TimerUtility::changeTargetTime(int seconds) {
  m_TimeTarget = seconds;
  m_TimerStart = Clock();
}

double TimerUtility::GetTimeNow() const {
  return std::clamp(m_TimeTarget - m_now, 0.0, std::max(m_TimeTarget, 0.0));
}

void TimerUtility::destory() {
  m_isTimer = false;
  m_isPaused = false;
  m_isEnd = true;
  if (m_isDestory) Object().Destroy();
}

// The update of a frame comes before its completion, so a count-down's last report is a little below 0.
void TimerUtility::OnUpdate() {
  if (!m_isTimer) return;
  m_now = Clock() - m_offestTime - m_TimerStart;
  m_downNow = m_TimeTarget - m_now;
  if (m_OnUpdate) m_OnUpdate(m_isDownNow ? m_downNow : m_now);
  if (!m_isTimer || m_now <= m_TimeTarget) return;
  if (m_OnCompleted) m_OnCompleted();
  if (!m_isRepeate) {
    destory();
  } else {
    m_offestTime = 0;
    m_TimerStart = Clock();
  }
}

double TimerUtility::Clock() const {
  const engine::FrameTime& time = engine::Time();
  return m_isIgnoreTimeScale ? time.realNow : time.now;
}

}  // namespace app
