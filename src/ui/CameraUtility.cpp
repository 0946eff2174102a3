#include "ui/CameraUtility.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace ui {

engine::Camera* CameraUtility::FindCameraByLayer(std::string_view layerName) {
  const int layer = engine::World::LayerByName(layerName);
  if (layer < 0) return nullptr;
  for (engine::Camera* camera : engine::Camera::All()) {
    if (camera->Object().Layer() == layer) return camera;
  }
  return nullptr;
}

}  // namespace ui
