/*
 * Registers the form and the button component together, so that layouts can create both by type.
 */
#include "activities/webview/WebViewForms.h"

#include "activities/webview/H5GoldBehaviour.h"
#include "activities/webview/WebViewForm.h"
#include "engine/layout/ComponentRegistry.h"

namespace activities {

void RegisterWebViewForms(engine::ComponentRegistry& registry) {
  registry.Add<WebViewForm, H5GoldBehaviour>();
}

}  // namespace activities
