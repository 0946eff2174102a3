/*
 * Picks a wheel slot, forced or drawn by weight.
 */
#include "backend/Chance.h"

#include <algorithm>
#include <utility>

namespace backend {

int Chance::WheelSlot(const std::vector<int>& weights) {
  const int count = static_cast<int>(weights.size());
  if (count == 0) return 0;
  // The exchange empties the forced slot even when it does not fit this wheel.
  if (const std::optional<int> forced = std::exchange(m_ForcedWheelSlot, std::nullopt);
      forced && *forced >= 0 && *forced < count) {
    return *forced;
  }
  int total = 0;
  for (const int weight : weights) total += std::max(0, weight);
  if (total <= 0) return static_cast<int>(m_Random.Index(weights.size()));
  int draw = m_Random.Between(1, total);
  for (int slot = 0; slot < count; ++slot) {
    // With weights 2, 0 and 3, a draw of 2 stops at slot 0 and a draw of 3 at slot 2.
    draw -= std::max(0, weights[static_cast<std::size_t>(slot)]);
    if (draw <= 0) return slot;
  }
  return count - 1;
}

}  // namespace backend
