/*
 * Puts a canvas's own sorting order into the draw state and drops the clip handed down by masks
 * above it.
 */
#include "engine/ui/Canvas.h"

#include "engine/layout/Properties.h"

namespace engine {

void Canvas::Modify(DrawState& state) const {
  if (!overrideSorting) return;
  state.sortingOrder = sortingOrder;
  state.clip.reset();
}

void Canvas::Load(Properties& properties) {
  properties.Read("sortingOrder", sortingOrder);
  properties.Read("overrideSorting", overrideSorting);
}

}  // namespace engine
