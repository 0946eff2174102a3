#include "framework/web_request/WebRequestRetryForm.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/base/ShutDownEventArgs.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"

namespace framework {

void WebRequestRetryForm::Show() {
  if (!m_Shown) {
    const auto& localization = Framework::Get<LocalizationComponent>();
    Object().Get<engine::Text>("text_content").SetText(localization.GetString("Common_Content_tip"));
    Object().Get<engine::Text>("btn_refresh/Text").SetText(localization.GetString("Common_Button_Refresh"));
    Life().Hold(Object().Get<engine::Button>("btn_refresh").OnClick([this] {
      Events().Fire(this, ShutDownEventArgs::Create());
    }));
    m_Shown = true;
  }
  SetActive(true);
}

}  // namespace framework
