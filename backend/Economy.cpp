#include "backend/Economy.h"

#include "backend/Player.h"

namespace backend {

core::Json LoadEconomy(const core::Json& overrides) {
  core::Json economy = core::Json::Parse(BuiltInEconomyText());
  if (!overrides.IsNull()) economy.Merge(overrides);
  return economy;
}

core::Json RewardItem(int id, const core::Decimal& num, int type) {
  return core::Json::Object({{"id", id}, {"num", num}, {"type", type}});
}

core::Json GoldItem(const core::Decimal& num) {
  return RewardItem(kGoldItem, num, 1);
}

}  // namespace backend
