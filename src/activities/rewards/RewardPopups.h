// Lets layouts name the reward popups and the coin burst's coin.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace activities {

void RegisterRewardPopups(engine::ComponentRegistry& registry);

}  // namespace activities
