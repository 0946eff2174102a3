/*
 * Adds the three photo form types to the given registry in one call, before layouts that use them
 * are loaded.
 */
#include "activities/photo/PhotoForms.h"

#include "activities/photo/PhotoColoringForm.h"
#include "activities/photo/PhotoForm.h"
#include "activities/photo/PhotoRewardForm.h"
#include "engine/layout/ComponentRegistry.h"

namespace activities {

void RegisterPhotoForms(engine::ComponentRegistry& registry) {
  registry.Add<PhotoColoringForm, PhotoRewardForm, PhotoForm>();
}

}  // namespace activities
