// The order in which the scene's graphics are drawn and hit, and what each inherits from the canvases, groups
// and masks above it.
#pragma once

#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic;
class World;

/// What an object hands down to its own graphics and to its children.
struct DrawState {
  int sortingOrder = 0;
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
  std::optional<Rect> clip;  ///< In world space.
};

/// Base of the components that change the DrawState while they are enabled.
class DrawModifier : public Component {
 public:
  virtual void Modify(DrawState& state) const = 0;
};

struct PlacedGraphic {
  Graphic* graphic = nullptr;
  DrawState state;
};

/// Every active, enabled graphic, the hindmost first: by sorting order, then parents before children.
/// Graphics that are transparent or clipped away are listed too.
std::vector<PlacedGraphic> GraphicsInDrawOrder(const World& world);

DrawState DrawStateOf(const SceneObject& object);

}  // namespace engine
