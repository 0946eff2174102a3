/*
 * Gives the mask its radius: a 60 by 80 target yields 50.
 */
#include "game/guide/CircleGuide.h"

#include "engine/ui/Material.h"

namespace game {

void CircleGuide::SetSize() {
  material->SetFloat("_Slider", engine::Length(targetCorners[2] - targetCorners[0]) * 0.5f);
}

}  // namespace game
