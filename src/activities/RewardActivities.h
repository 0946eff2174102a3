// Lets layouts name the components of the wheel, the big reward and the balloon.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace activities {

void RegisterRewardActivities(engine::ComponentRegistry& registry);

}  // namespace activities
