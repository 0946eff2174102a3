/*
 * Adds two form types to the given registry in one call; a layout can name a form only once it is
 * registered.
 */
#include "activities/tasks/TaskForms.h"

#include "activities/tasks/TaskForm.h"
#include "activities/tasks/TaskRewardPopupForm.h"
#include "engine/layout/ComponentRegistry.h"

namespace activities {

void RegisterTaskForms(engine::ComponentRegistry& registry) {
  registry.Add<TaskForm, TaskRewardPopupForm>();
}

}  // namespace activities
