#include "game/GameForms.h"

#include "engine/layout/ComponentRegistry.h"
#include "game/BoxItem.h"
#include "game/GameForm.h"
#include "game/starItem.h"

namespace game {

void RegisterGameForms(engine::ComponentRegistry& registry) {
  registry.Add<GameForm, BoxItem, starItem>();
}

}  // namespace game
