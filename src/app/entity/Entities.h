// Lets layouts and the entity component name the game's entity logics and the entity boundary.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace app {

void RegisterEntities(engine::ComponentRegistry& registry);

}  // namespace app
