// Kept apart from Framework.cpp: naming every component links them all in.
#include "engine/layout/ComponentRegistry.h"
#include "framework/Framework.h"
#include "framework/base/BaseComponent.h"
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
#include "framework/web_request/WebRequestRetryForm.h"

namespace framework {

// Hands the classes themselves to the registry as template arguments, so a new framework component
// needs both its include above and its name in this list before layouts can name it. This is apart
// from Framework::Register, which takes a single object from the FrameworkComponent constructor.
// The order of the list has no say in stepping or shutdown: those follow the StepOrder that each
// object was constructed with. A program that refers to this function also links the traffic
// components that FrameworkTraffic.cpp is kept apart for.
void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
  registry.Add<BaseComponent, ConfigComponent, DataNodeComponent, DataTableComponent, DebuggerComponent,
               DownloadComponent, EntityComponent, EventComponent, FileSystemComponent, FsmComponent,
               LocalizationComponent, NetworkComponent, ObjectPoolComponent, ProcedureComponent,
               ResourceComponent, SceneComponent, SettingComponent, SoundComponent, UIComponent,
               WebRequestComponent, WebRequestRetryForm>();
}

}  // namespace framework
