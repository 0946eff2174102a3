/*
 * Sizes the box hole by half extents, taken between the target's opposite corners 0 and 2.
 */
#include "game/guide/RectGuide.h"

#include "engine/ui/Material.h"

namespace game {

void RectGuide::SetSize() {
  // Corners at x 100 and 300 give 100.
  material->SetFloat("_SliderX", (targetCorners[2].x - targetCorners[0].x) * 0.5f);
  material->SetFloat("_SliderY", (targetCorners[2].y - targetCorners[0].y) * 0.5f);
}

}  // namespace game
