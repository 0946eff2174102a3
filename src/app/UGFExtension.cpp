#include "app/UGFExtension.h"

#include "app/utility/MainThreadDispatcher.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "services/AndroidBridgeComponent.h"
#include "services/AttributionComponent.h"
#include "services/ReportComponent.h"
#include "services/VariablePoolComponent.h"
#include "services/WebViewComponent.h"

namespace app {
namespace {

engine::Handle<services::ReportComponent> s_Report;
engine::Handle<services::AndroidBridgeComponent> s_AndroidBridge;
engine::Handle<services::AttributionComponent> s_Attribution;
engine::Handle<services::WebViewComponent> s_WebView;

}  // namespace

services::ReportComponent* UGFExtension::Report() {
  return Resolve(s_Report);
}
services::AndroidBridgeComponent* UGFExtension::AndroidBridge() {
  return Resolve(s_AndroidBridge);
}
services::AttributionComponent* UGFExtension::Attribution() {
  return Resolve(s_Attribution);
}
services::WebViewComponent* UGFExtension::WebView() {
  return Resolve(s_WebView);
}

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
