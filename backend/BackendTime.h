// The backend's time: the clock of the options, moved by the tests. A day ends at midnight (UTC).
#pragma once

#include <cstdint>

#include "core/Clock.h"

namespace backend {

inline constexpr std::int64_t kSecondsADay = 86400;

/// Not locked: the backend holds its own lock around it.
class BackendTime {
 public:
  explicit BackendTime(const core::Clock& clock) : m_Clock(clock) {}

  /// Unix seconds.
  std::int64_t Now() const;
  void Set(std::int64_t unixSeconds) { m_Offset += unixSeconds - Now(); }
  void Advance(std::int64_t seconds) { m_Offset += seconds; }
  /// Moves forward, by less than a day, to the moment at which so many seconds of the day are left.
  void SetSecondsLeftToday(int seconds);

 private:
  const core::Clock& m_Clock;
  std::int64_t m_Offset = 0;
};

}  // namespace backend
