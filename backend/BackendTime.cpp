/*
 * Turns the clock's milliseconds into whole Unix seconds plus a movable offset.
 */
#include "backend/BackendTime.h"

#include <stdexcept>

namespace backend {

std::int64_t BackendTime::Now() const {
  const std::int64_t milliseconds = m_Clock.UnixMilliseconds();
  // Rounded down, also before 1970.
  const std::int64_t seconds = milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
  return seconds + m_Offset;
}

void BackendTime::SetSecondsLeftToday(int seconds) {
  if (seconds < 1 || seconds > kSecondsADay) {
    throw std::invalid_argument("A day has 1 to 86400 seconds left.");
  }
  const std::int64_t intoDay = ((Now() % kSecondsADay) + kSecondsADay) % kSecondsADay;
  const std::int64_t wanted = (kSecondsADay - seconds) % kSecondsADay;
  // With 10 seconds wanted the target is 86390; from 86395 the difference of -5 becomes 86395, so
  // time moves on into the next day and not back.
  Advance(((wanted - intoDay) % kSecondsADay + kSecondsADay) % kSecondsADay);
}

}  // namespace backend
