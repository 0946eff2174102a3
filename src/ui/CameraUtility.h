// Finds the camera that draws a layer, for the guide's hit tests and the balloon's screen bounds.
#pragma once

#include <string_view>

namespace engine {
class Camera;
}

namespace ui {

class CameraUtility {
 public:
  /// The first active camera, in scene order, whose object is on the layer of that name; null when none is,
  /// or when no layer has that name.
  static engine::Camera* FindCameraByLayer(std::string_view layerName);
};

}  // namespace ui
