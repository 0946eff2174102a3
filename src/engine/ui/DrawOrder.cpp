/*
 * Works out what canvases, groups and masks do to the graphics beneath them. Collect walks down
 * from the roots with a copy of the state for each child, and its list is then sorted; DrawStateOf
 * finds the state of one object from its chain of parents. Both change the state through Apply.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

/// A canvas acts first, so that a mask beside it on the same object still clips the object.
void Apply(const SceneObject& object, DrawState& state) {
  for (const auto& component : object.Components()) {
    const auto* canvas = dynamic_cast<const Canvas*>(component.get());
    if (canvas && canvas->IsActiveAndEnabled()) canvas->Modify(state);
  }
  for (const auto& component : object.Components()) {
    const auto* modifier = dynamic_cast<const DrawModifier*>(component.get());
    if (!modifier || !modifier->IsActiveAndEnabled() || dynamic_cast<const Canvas*>(modifier)) continue;
    modifier->Modify(state);
  }
}

void Collect(const SceneObject& object, DrawState state, std::vector<PlacedGraphic>& placed) {
  if (!object.IsActiveInHierarchy()) return;
  Apply(object, state);
  for (const auto& component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic && graphic->IsActiveAndEnabled()) placed.push_back({graphic, state});
  }
  for (const auto& child : object.Children()) Collect(*child, state, placed);
}

}  // namespace

std::vector<PlacedGraphic> GraphicsInDrawOrder(const World& world) {
  std::vector<PlacedGraphic> placed;
  for (const auto& root : world.Roots()) Collect(*root, {}, placed);
  // Stability keeps the order of the walk within one sorting order: graphics at 0, 5, 0 come out
  // as first, third, second.
  std::stable_sort(placed.begin(), placed.end(), [](const PlacedGraphic& a, const PlacedGraphic& b) {
    return a.state.sortingOrder < b.state.sortingOrder;
  });
  return placed;
}

DrawState DrawStateOf(const SceneObject& object) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* step = &object; step; step = step->Parent()) chain.push_back(step);
  DrawState state;
  // The chain was gathered upwards but is applied from the root down, because a canvas clears the
  // clip of masks above it and not of those below.
  for (auto step = chain.rbegin(); step != chain.rend(); ++step) Apply(**step, state);
  return state;
}

}  // namespace engine
