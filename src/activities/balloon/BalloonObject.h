// The balloon in the object pool; releasing it destroys its object.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "framework/pool/ObjectPool.h"

namespace activities {

class BalloonObject final : public framework::PooledObject {
 public:
  explicit BalloonObject(engine::SceneObject& object) : m_Object(object) {}

  engine::SceneObject* Target() const { return m_Object.Get(); }

 protected:
  void Release(bool /*isShutdown*/) override {
    if (m_Object) m_Object->Destroy();
  }

 private:
  engine::Handle<engine::SceneObject> m_Object;
};

}  // namespace activities
