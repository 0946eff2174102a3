// The backend's one source of chance: which slot a spin of the wheel lands on. A seed gives the same draws
// every run, and tests may fix the next slot.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Random.h"

namespace backend {

class Chance {
 public:
  explicit Chance(std::optional<std::uint64_t> seed)
      : m_Random(seed ? core::Random(*seed) : core::Random()) {}

  /// The slot, from 0, of the next spin: the one forced, else a draw in proportion to the weights (all of
  /// them even when none is above 0).
  int WheelSlot(const std::vector<int>& weights);
  /// Holds for the next spin alone; a slot outside the wheel is drawn as usual.
  void ForceWheelSlot(int slot) { m_ForcedWheelSlot = slot; }

 private:
  core::Random m_Random;
  std::optional<int> m_ForcedWheelSlot;
};

}  // namespace backend
