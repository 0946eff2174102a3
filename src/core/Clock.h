// The one source of time. The game runs on the system's clock; the driver and the tests step their own.
#pragma once

#include <atomic>
#include <cstdint>

namespace core {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since the clock was made; never goes back.
  virtual double Seconds() const = 0;

  /// The calendar time, in milliseconds since 1970 (UTC).
  virtual std::int64_t UnixMilliseconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  SystemClock();

  double Seconds() const override;
  std::int64_t UnixMilliseconds() const override;

 private:
  double m_Start;
};

/// Stands still until it is advanced. May be read from any thread.
class SteppedClock final : public Clock {
 public:
  /// Starts at the system's calendar time.
  SteppedClock();
  explicit SteppedClock(std::int64_t startUnixMilliseconds) : m_StartUnix(startUnixMilliseconds) {}

  void Advance(double seconds) { m_Seconds += seconds; }

  double Seconds() const override { return m_Seconds; }
  std::int64_t UnixMilliseconds() const override;

 private:
  std::int64_t m_StartUnix;
  std::atomic<double> m_Seconds{0};
};

}  // namespace core
