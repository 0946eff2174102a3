// Lets layouts name the colouring forms and the album.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace activities {

void RegisterPhotoForms(engine::ComponentRegistry& registry);

}  // namespace activities
