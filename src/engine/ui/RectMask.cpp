/*
 * Intersects the clip it inherits with the object's world rectangle, so nested masks only shrink
 * it.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/Transform.h"

namespace engine {

void RectMask::Modify(DrawState& state) const {
  const Rect area = GetTransform().WorldRect();
  state.clip = state.clip ? state.clip->Intersection(area) : area;
}

}  // namespace engine
