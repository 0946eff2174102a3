// A boundary for entities: an entity whose collider leaves this object's trigger box is hidden. Anything else
// that crosses it does not belong there, and is destroyed with a warning.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
}

namespace app {

class HideByBoundary final : public engine::Component {
 protected:
  /// Makes the object's box collider a trigger, adding one if it has none.
  void OnCreate() override;

 private:
  static void OnTriggerExit(engine::BoxCollider& other);
};

}  // namespace app
