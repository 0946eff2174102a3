/*
 * Turns the object's box into a trigger and reacts to colliders leaving it. Entities go through
 * the entity component, so that its bookkeeping stays right; other objects are destroyed directly.
 */
#include "app/entity/HideByBoundary.h"

#include "core/Log.h"
#include "engine/collision/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"
#include "framework/entity/EntityComponent.h"
#include "framework/entity/EntityLogic.h"

namespace app {

void HideByBoundary::OnCreate() {
  engine::BoxCollider* box = Object().TryGet<engine::BoxCollider>();
  if (!box) box = &Object().Add<engine::BoxCollider>();
  box->SetTrigger(true);
  Life().Hold(box->OnTriggerExit([](engine::BoxCollider& other) { OnTriggerExit(other); }));
}

void HideByBoundary::OnTriggerExit(engine::BoxCollider& other) {
  engine::SceneObject& object = other.Object();
  if (auto* entity = object.TryGet<framework::EntityLogic>()) {
    if (auto* entities = framework::Framework::Find<framework::EntityComponent>()) {
      // Hides only if the id still leads to this logic, so an entity the component no longer knows
      // is left alone.
      if (entities->GetEntity(entity->EntityId()) == entity) entities->HideEntity(entity->EntityId());
    }
    // Leaves even when nothing was hidden, so an entity never reaches the Destroy below.
    return;
  }
  core::Log::Warning("{0} crossed the boundary, which only entities may cross; it is destroyed.",
                     object.Name());
  object.Destroy();
}

}  // namespace app
