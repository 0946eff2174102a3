/*
 * Puts the four component types of the level screen and its loading form into the layout registry.
 */
#include "game/GameForms.h"

#include "engine/layout/ComponentRegistry.h"
#include "game/BoxItem.h"
#include "game/GameForm.h"
#include "game/GameLoadingForm.h"
#include "game/starItem.h"

namespace game {

void RegisterGameForms(engine::ComponentRegistry& registry) {
  registry.Add<GameForm, GameLoadingForm, BoxItem, starItem>();
}

}  // namespace game
