// The reusable widgets that the game's layouts can place.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ui {

void RegisterWidgets(engine::ComponentRegistry& registry);

}  // namespace ui
