/*
 * Fills params taken from the reference pool and empties them again for their next user.
 */
#include "app/entity/EntityParams.h"

#include "framework/reference/ReferencePool.h"

namespace app {

std::shared_ptr<EntityParams> EntityParams::Acquire(std::optional<Vec3> position,
                                                    std::optional<Vec3> rotation, std::optional<Vec3> scale) {
  auto params = framework::ReferencePool::Acquire<EntityParams>();
  params->CreateRoot();
  params->position = position;
  params->eulerAngles = rotation;
  params->localScale = scale;
  return params;
}

// Every field returns to its default; one left out would leak into the next entity, such as an old
// callback or parent. Clearing the callbacks also frees what they captured.
void EntityParams::ClearDirtyData() {
  position.reset();
  localPosition.reset();
  localEulerAngles.reset();
  eulerAngles.reset();
  localScale.reset();
  gameObjecLayer = -1;
  AttchToEntity = nullptr;
  ParentTransform = nullptr;
  OnShowCallback = nullptr;
  OnHideCallback = nullptr;
}

}  // namespace app
