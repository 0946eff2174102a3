// Converts between the world, the screen (layout units from the bottom left) and the viewport (0 to 1).
// A base camera gives the frame its background; overlay cameras are stacked on it.
#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraRenderType { Base, Overlay };

class Camera : public Component {
 public:
  /// The active cameras, in scene order.
  static std::vector<Camera*> All();
  /// The camera on the object tagged "MainCamera", or null.
  static Camera* Main();

  Vec2 ScreenToWorld(Vec2 point) const;
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ViewportToWorld(Vec2 point) const;
  Vec2 WorldToViewport(Vec2 point) const;

  CameraRenderType renderType = CameraRenderType::Base;
  std::vector<Handle<Camera>> stack;
  Color background{0, 0, 0, 1};

 protected:
  void Load(Properties& properties) override;
};

}  // namespace engine
