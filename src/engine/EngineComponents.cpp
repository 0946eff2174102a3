#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Add<Camera>();
  registry.Add<Graphic, Image, HoleMask, Canvas, CanvasGroup, RectMask>();
}

}  // namespace engine
