#include "app/RestartSystem.h"

#include "app/SingletonManager.h"
#include "app/UGF.h"
#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/Framework.h"
#include "framework/entity/EntityComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/ui/UIComponent.h"

namespace app {

void RestartSystem::Restart() {
  engine::World& world = engine::Engine::Current().GetWorld();
  for (const char* tag : {kExtensionTag, kAdvertisementTag}) {
    if (engine::SceneObject* object = world.FindWithTag(tag)) object->Destroy();
  }
  InitCamera();
  framework::Framework::Shutdown(framework::ShutdownType::Restart);
  SingletonManager::Instance().DestroyAll();
}

void RestartSystem::InitCamera() {
  auto* ui = framework::Framework::Find<framework::UIComponent>();
  if (engine::Camera* camera = ui ? ui->UICamera() : nullptr)
    camera->renderType = engine::CameraRenderType::Base;
}

void RestartSystem::UnloadAllScenes() {
  framework::SceneComponent& scenes = UGF::Scene();
  for (const std::string& scene : scenes.LoadedScenes()) scenes.UnloadScene(scene);
  for (const std::string& scene : scenes.LoadingScenes()) scenes.UnloadScene(scene);
}

void RestartSystem::CloseAllUIForms() {
  UGF::UI().CloseAllLoadedForms();
  UGF::UI().CloseAllLoadingForms();
}

void RestartSystem::HideAllEntities() {
  UGF::Entity().HideAllLoadedEntities();
  UGF::Entity().HideAllLoadingEntities();
}

}  // namespace app
