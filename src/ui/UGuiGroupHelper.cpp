/*
 * Finds or adds the group's canvas on first use and keeps a handle to it, so that the steps work
 * whichever of them comes first.
 */
#include "ui/UGuiGroupHelper.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace ui {

engine::Canvas& UGuiGroupHelper::CachedCanvas() {
  if (!m_CachedCanvas) m_CachedCanvas = Object().GetOrAdd<engine::Canvas>();
  return *m_CachedCanvas;
}

void UGuiGroupHelper::SetDepth(int depth) {
  m_Depth = depth;
  engine::Canvas& canvas = CachedCanvas();
  canvas.overrideSorting = true;
  // Depth 2 gives 20000 and depth 3 gives 30000.
  canvas.sortingOrder = depth * DepthFactor;
}

void UGuiGroupHelper::OnCreate() {
  CachedCanvas();
}

void UGuiGroupHelper::OnStart() {
  CachedCanvas().overrideSorting = true;
  GetTransform().Stretch();
}

}  // namespace ui
