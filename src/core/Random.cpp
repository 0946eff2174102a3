/*
 * Draws numbers from one 64-bit state that each call to Next advances, so the order of calls
 * decides the results.
 */
#include "core/Random.h"

#include <random>
#include <stdexcept>

namespace core {

Random::Random() {
  std::random_device device;
  m_State = std::uint64_t{device()} << 32 | device();
}

int Random::Between(int lowest, int highest) {
  if (highest < lowest) throw std::invalid_argument("Random::Between needs lowest <= highest.");
  // Widened first, because the full int range has 2^32 values. Between(1, 6) counts 6, and a
  // remainder of 0 to 5 is added to 1.
  const auto count = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
  return static_cast<int>(lowest + static_cast<std::int64_t>(Next() % count));
}

std::size_t Random::Index(std::size_t count) {
  if (count == 0) throw std::invalid_argument("Random::Index needs at least one element.");
  return Next() % count;
}

float Random::Real(float lowest, float highest) {
  // The top 24 bits fit a float exactly, so the fraction stays below 1: at most 16777215 /
  // 16777216.
  const float fraction = static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24);
  return lowest + (highest - lowest) * fraction;
}

// The SplitMix64 sequence: one word of state, and every seed is a good one.
std::uint64_t Random::Next() {
  std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

}  // namespace core
