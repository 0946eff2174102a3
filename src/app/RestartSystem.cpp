/*
 * Ends the running game inside a living process. Restart() goes from the tagged objects and the
 * camera over the push channel to the framework, and to the singletons last, because the earlier
 * steps still look things up in what the later ones destroy. The remaining methods are separate
 * clean-ups that it does not call.
 */
#include "app/RestartSystem.h"

#include "app/SingletonManager.h"
#include "app/UGF.h"
#include "data/ConfigInfos.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/Framework.h"
#include "framework/entity/EntityComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/ui/UIComponent.h"
#include "net/KvWebSocket.h"

namespace app {

void RestartSystem::Restart() {
  engine::World& world = engine::Engine::Current().GetWorld();
  for (const char* tag : {kExtensionTag, kAdvertisementTag}) {
    if (engine::SceneObject* object = world.FindWithTag(tag)) object->Destroy();
  }
  // Has to come before the shutdown, while the UI component and its camera can still be found.
  InitCamera();
  // The push channel's threads end here, before the player data that they read goes with the singletons.
  if (const auto& socket = data::DataUserInfoManager::Instance().Config().WebSocket)
    socket->DisconnectForced();
  framework::Framework::Shutdown(framework::ShutdownType::Restart);
  // RestartSystem is a registered singleton too, so this call destroys the object it is called
  // from; nothing after it may touch a member.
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
