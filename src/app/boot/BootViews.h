// Lets layouts name the boot layer's views.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace app::boot {

void RegisterBootViews(engine::ComponentRegistry& registry);

}  // namespace app::boot
