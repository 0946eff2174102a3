// Lets layouts name the invitation forms.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace activities {

void RegisterInviteForms(engine::ComponentRegistry& registry);

}  // namespace activities
