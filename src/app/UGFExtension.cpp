#include "app/UGFExtension.h"

#include "app/utility/MainThreadDispatcher.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "services/VariablePoolComponent.h"

namespace app {

services::VariablePoolComponent* UGFExtension::VariablePool() {
  return Resolve(s_VariablePool);
}

MainThreadDispatcher* UGFExtension::GetMainThreadDispatcher() {
  // A scene component rather than a service of the registry: it is found on the extension object.
  if (!s_MainThreadDispatcher) {
    if (engine::SceneObject* extension = engine::Engine::Current().GetWorld().FindWithTag(kTag)) {
      s_MainThreadDispatcher = extension->FindInChildren<MainThreadDispatcher>();
    }
  }
  return s_MainThreadDispatcher.Get();
}

void UGFExtension::OnStart() {
  Object().SetTag(kTag);
  if (!Object().Parent()) Object().KeepAcrossScenes();
}

void UGFExtension::Destroy() {
  RemoveFromObject();
}

}  // namespace app
