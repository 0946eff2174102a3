/*
 * Adds five component types to the given registry in one call; it has to run before a layout that
 * names one of them is used.
 */
#include "activities/RewardActivities.h"

#include "activities/balloon/BalloonActivity.h"
#include "activities/bigreward/BigRewardForm.h"
#include "activities/bigreward/MultipleItem.h"
#include "activities/wheel/TurntableForm.h"
#include "activities/wheel/TurntableItem.h"
#include "engine/layout/ComponentRegistry.h"

namespace activities {

void RegisterRewardActivities(engine::ComponentRegistry& registry) {
  registry.Add<TurntableForm, TurntableItem, BigRewardForm, MultipleItem, BalloonActivity>();
}

}  // namespace activities
