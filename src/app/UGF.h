// The framework's services, found once when the launcher scene starts, and the shutdown event that restarts
// the app softly. Every other part of the game reaches the framework through these.
#pragma once

#include "app/SceneSingleton.h"
#include "engine/scene/Handle.h"
#include "engine/task/Subscription.h"

namespace framework {
class BaseComponent;
class ConfigComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FileSystemComponent;
class FsmComponent;
class LocalizationComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class WebRequestComponent;
}  // namespace framework

namespace app::boot {
class BuiltinDataComponent;
}

namespace app {

/// Each accessor is an error while its service is missing: before the launcher scene has started, or after
/// the framework has shut down.
class UGF final : public SceneSingleton<UGF> {
 public:
  static framework::BaseComponent& Base() { return *s_Base; }
  static framework::ConfigComponent& Config() { return *s_Config; }
  static framework::DataNodeComponent& DataNode() { return *s_DataNode; }
  static framework::DataTableComponent& DataTable() { return *s_DataTable; }
  static framework::DebuggerComponent& Debugger() { return *s_Debugger; }
  static framework::DownloadComponent& Download() { return *s_Download; }
  static framework::EntityComponent& Entity() { return *s_Entity; }
  static framework::EventComponent& Event() { return *s_Event; }
  static framework::FileSystemComponent& FileSystem() { return *s_FileSystem; }
  static framework::FsmComponent& Fsm() { return *s_Fsm; }
  static framework::LocalizationComponent& Localization() { return *s_Localization; }
  static framework::NetworkComponent& Network() { return *s_Network; }
  static framework::ObjectPoolComponent& ObjectPool() { return *s_ObjectPool; }
  static framework::ProcedureComponent& Procedure() { return *s_Procedure; }
  static framework::ResourceComponent& Resource() { return *s_Resource; }
  static framework::SceneComponent& Scene() { return *s_Scene; }
  static framework::SettingComponent& Setting() { return *s_Setting; }
  static framework::SoundComponent& Sound() { return *s_Sound; }
  static framework::UIComponent& UI() { return *s_UI; }
  static framework::WebRequestComponent& WebRequest() { return *s_WebRequest; }
  static boot::BuiltinDataComponent& BuiltinData() { return *s_BuiltinData; }

  /// Fills every accessor from the framework's registry.
  static void InitBuiltinComponents();

  /// Ends the subscription to the shutdown event, then destroys the object.
  void Destroy() override;

 protected:
  void OnStart() override;

 private:
  /// The retry form asked for a restart.
  void onShutDown();

  engine::Subscription m_ShutDown;

  inline static engine::Handle<framework::BaseComponent> s_Base;
  inline static engine::Handle<framework::ConfigComponent> s_Config;
  inline static engine::Handle<framework::DataNodeComponent> s_DataNode;
  inline static engine::Handle<framework::DataTableComponent> s_DataTable;
  inline static engine::Handle<framework::DebuggerComponent> s_Debugger;
  inline static engine::Handle<framework::DownloadComponent> s_Download;
  inline static engine::Handle<framework::EntityComponent> s_Entity;
  inline static engine::Handle<framework::EventComponent> s_Event;
  inline static engine::Handle<framework::FileSystemComponent> s_FileSystem;
  inline static engine::Handle<framework::FsmComponent> s_Fsm;
  inline static engine::Handle<framework::LocalizationComponent> s_Localization;
  inline static engine::Handle<framework::NetworkComponent> s_Network;
  inline static engine::Handle<framework::ObjectPoolComponent> s_ObjectPool;
  inline static engine::Handle<framework::ProcedureComponent> s_Procedure;
  inline static engine::Handle<framework::ResourceComponent> s_Resource;
  inline static engine::Handle<framework::SceneComponent> s_Scene;
  inline static engine::Handle<framework::SettingComponent> s_Setting;
  inline static engine::Handle<framework::SoundComponent> s_Sound;
  inline static engine::Handle<framework::UIComponent> s_UI;
  inline static engine::Handle<framework::WebRequestComponent> s_WebRequest;
  inline static engine::Handle<boot::BuiltinDataComponent> s_BuiltinData;
};

}  // namespace app
