/*
 * Adds the popup forms, the reward slot and the coin in one call; another component that layouts
 * should name belongs in this list.
 */
#include "activities/rewards/RewardPopups.h"

#include "activities/rewards/CoinEntity.h"
#include "activities/rewards/ItemRewardPopupForm.h"
#include "activities/rewards/RewardPopForm.h"
#include "activities/rewards/RewardPopItem.h"
#include "engine/layout/ComponentRegistry.h"

namespace activities {

void RegisterRewardPopups(engine::ComponentRegistry& registry) {
  registry.Add<ItemRewardPopupForm, RewardPopForm, RewardPopItem, CoinEntity>();
}

}  // namespace activities
