#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/Camera.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Add<Camera>();
}

}  // namespace engine
