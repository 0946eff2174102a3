// Lets layouts name the mini-game page and its floating button.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace activities {

void RegisterWebViewForms(engine::ComponentRegistry& registry);

}  // namespace activities
