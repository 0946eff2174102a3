#include "activities/RewardActivities.h"

#include "activities/wheel/TurntableForm.h"
#include "activities/wheel/TurntableItem.h"
#include "engine/layout/ComponentRegistry.h"

namespace activities {

void RegisterRewardActivities(engine::ComponentRegistry& registry) {
  registry.Add<TurntableForm, TurntableItem>();
}

}  // namespace activities
