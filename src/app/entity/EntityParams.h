// Where an entity appears and what runs around its showing: the user data that every entity of the game is
// shown with. A pooled bag, so that a shortcut can hang further values on it ("LIFE_TIME", "SORT_LAYER").
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "services/RefParams.h"

namespace engine {
class SceneObject;
}

namespace framework {
class EntityLogic;
}

namespace app {

class EntityBase;

class EntityParams final : public services::RefParams {
 public:
  using Vec3 = glm::vec3;
  using Callback = std::function<void(EntityBase&)>;

  /// From the reference pool with a new id. The rotation's z is the angle in the plane.
  static std::shared_ptr<EntityParams> Acquire(std::optional<Vec3> position = {},
                                               std::optional<Vec3> rotation = {},
                                               std::optional<Vec3> scale = {});

  /// World position, applied when shown.
  std::optional<Vec3> position;
  /// Carried along; nothing applies them.
  std::optional<Vec3> localPosition;
  std::optional<Vec3> localEulerAngles;
  /// World rotation, applied when shown.
  std::optional<Vec3> eulerAngles;
  /// Local scale, applied when shown.
  std::optional<Vec3> localScale;
  /// The render layer, applied when 0 or more.
  int gameObjecLayer = -1;
  /// The entity to attach to when shown, and the point inside it (its own object when null).
  engine::Handle<framework::EntityLogic> AttchToEntity;
  engine::Handle<engine::SceneObject> ParentTransform;
  /// At the end of the showing, and at the start of the hiding.
  Callback OnShowCallback;
  Callback OnHideCallback;

 protected:
  void ClearDirtyData() override;
};

}  // namespace app
