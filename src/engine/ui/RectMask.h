// Clips an object's graphics and its children's to its rectangle, for drawing and for the pointer.
#pragma once

#include "engine/ui/DrawOrder.h"

namespace engine {

class RectMask : public DrawModifier {
 public:
  void Modify(DrawState& state) const override;
};

}  // namespace engine
