// Lets layouts name the forms of the daily tasks.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace activities {

void RegisterTaskForms(engine::ComponentRegistry& registry);

}  // namespace activities
