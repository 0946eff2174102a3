// Lets layouts name the home screen, the coin popup and the rating forms.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ui {

void RegisterHomeForms(engine::ComponentRegistry& registry);

}  // namespace ui
