/*
 * Gives the game static access to the framework's components by looking each one up once, when the
 * object starts, and keeping the pointers. It also links the framework's shut-down event to the
 * soft restart: the event leads to RestartSystem::Restart(), whose DestroyAll() comes back to
 * Destroy() here if this instance is registered.
 */
#include "app/UGF.h"

#include "app/RestartSystem.h"
#include "app/boot/BuiltinDataComponent.h"
#include "framework/Framework.h"
#include "framework/base/BaseComponent.h"
#include "framework/base/ShutDownEventArgs.h"
#include "framework/config/ConfigComponent.h"
#include "framework/data_node/DataNodeComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/debugger/DebuggerComponent.h"
#include "framework/download/DownloadComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/file_system/FileSystemComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/network/NetworkComponent.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/web_request/WebRequestComponent.h"

namespace app {

// The pointers belong to the class, not to the object, so they outlive a run until the next start
// overwrites them. A component that is not found leaves null.
void UGF::InitBuiltinComponents() {
  using framework::Framework;
  s_Base = Framework::Find<framework::BaseComponent>();
  s_Config = Framework::Find<framework::ConfigComponent>();
  s_DataNode = Framework::Find<framework::DataNodeComponent>();
  s_DataTable = Framework::Find<framework::DataTableComponent>();
  s_Debugger = Framework::Find<framework::DebuggerComponent>();
  s_Download = Framework::Find<framework::DownloadComponent>();
  s_Entity = Framework::Find<framework::EntityComponent>();
  s_Event = Framework::Find<framework::EventComponent>();
  s_FileSystem = Framework::Find<framework::FileSystemComponent>();
  s_Fsm = Framework::Find<framework::FsmComponent>();
  s_Localization = Framework::Find<framework::LocalizationComponent>();
  s_Network = Framework::Find<framework::NetworkComponent>();
  s_ObjectPool = Framework::Find<framework::ObjectPoolComponent>();
  s_Procedure = Framework::Find<framework::ProcedureComponent>();
  s_Resource = Framework::Find<framework::ResourceComponent>();
  s_Scene = Framework::Find<framework::SceneComponent>();
  s_Setting = Framework::Find<framework::SettingComponent>();
  s_Sound = Framework::Find<framework::SoundComponent>();
  s_UI = Framework::Find<framework::UIComponent>();
  s_WebRequest = Framework::Find<framework::WebRequestComponent>();
  s_BuiltinData = Framework::Find<boot::BuiltinDataComponent>();
}

void UGF::OnStart() {
  InitBuiltinComponents();
  // The lambda captures this, so the subscription held in m_ShutDown must not outlive the object.
  m_ShutDown = framework::Events().Subscribe<framework::ShutDownEventArgs>([this] { onShutDown(); });
}

void UGF::onShutDown() {
  // Nothing that uses this object may follow, since the restart can destroy it.
  RestartSystem::Instance().Restart();
}

void UGF::Destroy() {
  // Dropped at once, because the base class destroys the object only at the end of the frame; a
  // shut-down event before then would otherwise start another restart.
  m_ShutDown = {};
  SceneSingleton<UGF>::Destroy();
}

}  // namespace app
