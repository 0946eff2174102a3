#include "engine/task/Task.h"

#include "engine/Engine.h"
#include "engine/task/Scheduler.h"

namespace engine {
namespace {

/// Sixty frames of 1/60 s must count as a second, whichever way their sum was rounded.
constexpr double kTimeTolerance = 1e-6;

Wait WaitFor(double FrameTime::*reading, double seconds) {
  const double end = Time().*reading + seconds - kTimeTolerance;
  return Wait([reading, end] { return Time().*reading >= end; });
}

}  // namespace

void Wait::Park(RunningTask& root, std::coroutine_handle<> frame) {
  root.Park(frame, std::move(m_IsOver));
}

Wait NextFrame() {
  return Wait([] { return true; });
}

Wait Delay(double seconds) {
  return WaitFor(&FrameTime::now, seconds);
}

Wait DelayRealTime(double seconds) {
  return WaitFor(&FrameTime::realNow, seconds);
}

Wait WaitUntil(const std::function<bool()>& condition) {
  return Wait(condition, condition());
}

}  // namespace engine
