// Lets layouts name the forms that a player meets before the first level and in the settings.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ui {

void RegisterOnboardingForms(engine::ComponentRegistry& registry);

}  // namespace ui
