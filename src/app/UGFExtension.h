// The game's own services, on the extension object that the preload makes from "Other/UGFExtension". Each
// accessor finds its component in the framework's registry on first use and keeps it; the cache reads empty
// once the extension object is gone, so after a soft restart the new object's components are found.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "framework/Framework.h"

namespace services {
class AndroidBridgeComponent;
class AttributionComponent;
class ReportComponent;
class VariablePoolComponent;
class WebViewComponent;
}  // namespace services

namespace app {

class MainThreadDispatcher;

class UGFExtension final : public engine::Component {
 public:
  static constexpr const char* kTag = "UGFExtension";

  static services::VariablePoolComponent* VariablePool();
  static MainThreadDispatcher* GetMainThreadDispatcher();

  /// Null while there is none; an empty result is not kept, so a later call finds the component.
  template <class T>
  static T* Resolve(engine::Handle<T>& cache) {
    if (!cache) cache = framework::Framework::Find<T>();
    return cache.Get();
  }

  // The device services of the extension object; null while there is none.
  static services::ReportComponent* Report();
  static services::AndroidBridgeComponent* AndroidBridge();
  static services::AttributionComponent* Attribution();
  static services::WebViewComponent* WebView();

  /// Destroys this component.
  void Destroy();

 protected:
  /// Tags its object and keeps it across scene changes.
  void OnStart() override;

 private:
  inline static engine::Handle<services::VariablePoolComponent> s_VariablePool;
  inline static engine::Handle<MainThreadDispatcher> s_MainThreadDispatcher;
};

}  // namespace app
