// A timer on a scene object of its own, which drives the game's count-downs (the day's end, the wheel's
// next free spin, the lucky offer): it reports the time to show every frame and calls back once at the end.
// It can pause and continue, repeat, and run on real time or on game time.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace app {

class TimerUtility final : public engine::Component {
 public:
  using CompletedEvent = std::function<void()>;
  /// Gets the seconds to show: those left for a count-down, else those gone by.
  using UpdateEvent = std::function<void(double seconds)>;

  TimerUtility();

  /// A root object of that name carrying a timer that does nothing until it is started.
  static TimerUtility& CreateTimer(const std::string& timerName);

  /// The clock text of a number of seconds: "01:02:05", "01:05", or "00:07". Whole days are dropped.
  static std::string FormatTime(double seconds);

  /// Starts from now. An action that is not given keeps the one set before.
  void StartTiming(double timeTarget, bool isDownNow = true, CompletedEvent onCompleted = {},
                   UpdateEvent onUpdate = {}, bool isRepeate = false, bool isIgnoreTimeScale = true,
                   bool isDestory = true, double offestTime = 0, bool isEnd = false, bool isTimer = true);

  /// Holds a running timer; nothing happens to one that has ended.
  void pauseTimer();
  /// Runs a paused timer on, leaving out the time it was held.
  void connitueTimer();
  void reStartTimer();
  /// A new target, counted from now.
  void changeTargetTime(int seconds);
  /// The seconds left after the last frame, between 0 and the target.
  double GetTimeNow() const;
  /// Ends the timer for good, and destroys its object when it was started so.
  void destory();

  bool IsRunning() const { return m_isTimer; }
  bool IsPaused() const { return m_isPaused; }
  bool IsEnded() const { return m_isEnd; }

 protected:
  void OnUpdate() override;

 private:
  double Clock() const;

  CompletedEvent m_OnCompleted;
  UpdateEvent m_OnUpdate;
  double m_TimeTarget = 0;
  double m_TimerStart = 0;
  double m_offestTime = 0;  ///< Seconds spent paused.
  bool m_isTimer = false;
  bool m_isDestory = true;
  bool m_isEnd = false;
  bool m_isIgnoreTimeScale = false;
  bool m_isRepeate = false;
  bool m_isDownNow = true;
  bool m_isPaused = false;
  double m_now = 0;
  double m_downNow = 0;
  double _pauseTime = 0;
};

}  // namespace app
