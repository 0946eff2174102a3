#include "app/procedure/StartupDeadEnd.h"

#include "app/UGF.h"
#include "core/Log.h"
#include "framework/web_request/WebRequestComponent.h"

namespace app {

void ShowStartupDeadEnd(std::string_view why) {
  auto& retryForm = UGF::WebRequest().RetryForm();
  if (retryForm.IsShown()) return;
  core::Log::Warning("Start-up cannot go on: {0}", why);
  retryForm.Show();
}

}  // namespace app
