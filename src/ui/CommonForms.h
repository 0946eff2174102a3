// Lets layouts name the forms and widgets that many features share.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace ui {

void RegisterCommonForms(engine::ComponentRegistry& registry);

}  // namespace ui
