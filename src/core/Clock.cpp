/*
 * Reads the system's steady and calendar clocks for one clock, and derives the other's calendar
 * time from a fixed start plus the seconds it was advanced.
 */
#include "core/Clock.h"

#include <chrono>
#include <cmath>

namespace core {
namespace {

double SteadySeconds() {
  // The steady clock ignores changes to the device's time, which keeps Seconds() from going back.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : m_Start(SteadySeconds()) {}

double SystemClock::Seconds() const {
  return SteadySeconds() - m_Start;
}

std::int64_t SystemClock::UnixMilliseconds() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

SteppedClock::SteppedClock() : SteppedClock(SystemClock().UnixMilliseconds()) {}

std::int64_t SteppedClock::UnixMilliseconds() const {
  // Rounds instead of cutting: ten steps of 0.1 add up to slightly less than 1, which would
  // otherwise give 999 ms.
  return m_StartUnix + std::llround(m_Seconds * 1000);
}

}  // namespace core
