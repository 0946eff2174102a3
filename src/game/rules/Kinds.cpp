/*
 * Fills a pool with pairs of kinds and draws from it at random without putting back; the tutorial
 * level returns its fixed list.
 */
#include "game/rules/Kinds.h"

#include "core/Random.h"

namespace game {

std::vector<int> DealKinds(const levelData& level, core::Random& random) {
  if (level.level == kTutorialLevel) return {level_1_type_list.begin(), level_1_type_list.end()};

  const auto cells = static_cast<std::size_t>(level.CellCount());
  std::vector<int> pool;
  // With 12 cells and 4 kinds, this gives 8 entries and two random pairs add the rest.
  for (int kind = 1; kind <= level.type_num; ++kind) pool.insert(pool.end(), 2, kind);
  while (pool.size() < cells) pool.insert(pool.end(), 2, random.Between(1, level.type_num));

  std::vector<int> kinds;
  while (kinds.size() < cells) {
    const auto drawn = pool.begin() + random.Index(pool.size());
    kinds.push_back(*drawn);
    pool.erase(drawn);
  }
  return kinds;
}

}  // namespace game
