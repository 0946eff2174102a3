#include "app/boot/RetryForm.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/web_request/WebRequestRetryForm.h"

namespace app::boot {

void RetryForm::Init(const std::string& buttonText, std::function<void()> onRetry) {
  Object().Get<engine::Text>("btn_refresh/Text").SetText(buttonText);
  auto& button = Object().Get<engine::Button>("btn_refresh");
  button.RemoveAllListeners();
  Life().Hold(button.OnClick(std::move(onRetry)));
  Object()
      .Get<engine::Text>("text_content")
      .SetText(framework::Framework::Get<framework::LocalizationComponent>().GetString("Common_Content_tip"));
  if (!m_PoppedIn && Object().IsActiveInHierarchy()) {
    m_PoppedIn = true;
    framework::WebRequestRetryForm::PopIn(Object());
  }
}

void RetryForm::OnDestroy() {
  if (auto* button = Object().Find("btn_refresh")) {
    if (auto* control = button->TryGet<engine::Button>()) control->RemoveAllListeners();
  }
}

}  // namespace app::boot
