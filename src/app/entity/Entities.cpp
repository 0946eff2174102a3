/*
 * Adds three entity logics and one trigger component to the registry it is handed, all in a single
 * call.
 */
#include "app/entity/Entities.h"

#include "app/entity/BillboardEntity.h"
#include "app/entity/HideByBoundary.h"
#include "app/entity/ParticleEntity.h"
#include "app/entity/SampleEntity.h"
#include "engine/layout/ComponentRegistry.h"

namespace app {

void RegisterEntities(engine::ComponentRegistry& registry) {
  registry.Add<ParticleEntity, BillboardEntity, SampleEntity, HideByBoundary>();
}

}  // namespace app
