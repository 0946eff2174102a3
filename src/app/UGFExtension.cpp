#include "app/UGFExtension.h"

#include "engine/scene/SceneObject.h"

namespace app {

void UGFExtension::OnStart() {
  Object().SetTag(kTag);
  if (!Object().Parent()) Object().KeepAcrossScenes();
}

void UGFExtension::Destroy() {
  RemoveFromObject();
}

}  // namespace app
