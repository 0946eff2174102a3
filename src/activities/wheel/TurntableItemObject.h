// The wheel's slot asset in the object pool: one instance marks the asset as loaded. Releasing it destroys
// its object.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "framework/pool/ObjectPool.h"

namespace activities {

class TurntableItemObject final : public framework::PooledObject {
 public:
  explicit TurntableItemObject(engine::SceneObject& object) : m_Object(object) {}

 protected:
  void Release(bool /*isShutdown*/) override {
    if (m_Object) m_Object->Destroy();
  }

 private:
  engine::Handle<engine::SceneObject> m_Object;
};

}  // namespace activities
