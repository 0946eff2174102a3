// Makes the level's components known to the layouts.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterGameForms(engine::ComponentRegistry& registry);

}  // namespace game
