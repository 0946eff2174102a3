// The one source of chance. A seed gives the same draws on every platform. Not for secrets.
#pragma once

#include <cstddef>
#include <cstdint>

namespace core {

class Random {
 public:
  /// Seeded by the system.
  Random();
  explicit Random(std::uint64_t seed) : m_State(seed) {}

  /// A whole number from `lowest` to `highest`, both included.
  int Between(int lowest, int highest);

  /// An index into `count` elements; `count` must be above 0.
  std::size_t Index(std::size_t count);

  /// A real number from `lowest` to `highest`.
  float Real(float lowest = 0, float highest = 1);

  std::uint64_t Next();

 private:
  std::uint64_t m_State;
};

}  // namespace core
