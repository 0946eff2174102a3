// Stacks the form system's camera over the scene's main camera whenever it is enabled, so that the forms
// draw over the scene. A soft restart makes that camera a base one again before the scene loads anew.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace ui {

class CameraSet : public engine::Component {
 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Handle<engine::Camera> m_MainCamera;
};

}  // namespace ui
