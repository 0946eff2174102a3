// A component of which the game uses one: the live one, else an active one of the loaded scenes, else one on
// a new object named after the class that survives scene changes. Main thread only.
#pragma once

#include "app/IDestroyable.h"
#include "app/SingletonManager.h"
#include "core/TypeName.h"
#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace app {

template <class T>
class SceneSingleton : public engine::Component, public IDestroyable {
 public:
  static T& Instance() {
    if (!s_Instance) {
      if (T* found = engine::Engine::Current().GetWorld().template FindFirst<T>()) {
        s_Instance = engine::Handle<T>(*found);
        SingletonManager::Instance().Register(*found);
      }
    }
    if (!s_Instance) {
      engine::SceneObject& object = engine::Engine::Current().GetWorld().Create(core::TypeName<T>());
      T& made = object.Add<T>();  // its OnCreate adopts it
      s_Instance = engine::Handle<T>(made);
      object.KeepAcrossScenes();
      SingletonManager::Instance().Register(made);
    }
    return *s_Instance;
  }

  /// The live instance, or null; makes none.
  static T* GetInstance() { return s_Instance.Get(); }

  /// Destroys the instance's whole object at the end of the frame, and forgets it.
  void Destroy() override {
    if (T* instance = s_Instance.Get()) {
      instance->Object().Destroy();
      s_Instance = {};
    }
  }

 protected:
  /// The first of its class adopts itself; another stays a separate object. Overrides call this first.
  void OnCreate() override {
    if (!s_Instance) s_Instance = engine::Handle<T>(static_cast<T&>(*this));
  }

 private:
  inline static engine::Handle<T> s_Instance;
};

}  // namespace app
