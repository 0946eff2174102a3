// Gives an object and its children a place of their own in the draw order.
#pragma once

#include "engine/ui/DrawOrder.h"

namespace engine {

class Canvas : public DrawModifier {
 public:
  /// Whether `sortingOrder` counts; otherwise the order of the canvas above holds. A canvas that sorts itself
  /// also escapes the masks above it.
  bool overrideSorting = true;
  /// Higher is in front; what has no canvas above it is at 0.
  int sortingOrder = 0;

  void Modify(DrawState& state) const override;

 protected:
  void Load(Properties& properties) override;
};

}  // namespace engine
