#include "app/procedure/StartupDeadEnd.h"

#include <string>

#include "app/UGF.h"
#include "app/boot/UIInitForm.h"
#include "core/Log.h"
#include "framework/web_request/WebRequestComponent.h"

namespace app {

void ShowStartupDeadEnd(std::string_view why, std::string_view message) {
  auto& retryForm = UGF::WebRequest().RetryForm();
  if (retryForm.IsShown()) return;
  core::Log::Warning("Start-up cannot go on: {0}", why);
  if (boot::UIInitForm* view = boot::UIInitForm::Instance(); view && !message.empty()) {
    view->RefresgDescription(std::string(message));
  }
  retryForm.Show();
}

}  // namespace app
