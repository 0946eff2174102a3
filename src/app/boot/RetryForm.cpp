#include "app/boot/RetryForm.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"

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
    PopIn();
  }
}

// The dim fades in and the card grows about the centre, on real time: the game may be paused meanwhile.
void RetryForm::PopIn() {
  if (auto* group = Object().TryGet<engine::CanvasGroup>()) {
    group->SetAlpha(0);
    engine::FadeTo(*group, 1, kPopSeconds / 2).SetRealTime();
  }
  for (const auto& child : Object().Children()) {
    if (child->Name() == "dim") continue;
    engine::KillTweensOf(*child, /*complete=*/true);
    engine::Transform& transform = child->GetTransform();
    const engine::Vec2 position = transform.LocalPosition();
    const engine::Vec2 scale = transform.LocalScale();
    transform.SetLocalPosition(position * kPopStartScale);
    transform.SetLocalScale(scale * kPopStartScale);
    engine::LocalMoveTo(*child, position, kPopSeconds).SetEase(engine::Ease::OutBack).SetRealTime();
    engine::ScaleTo(*child, scale, kPopSeconds).SetEase(engine::Ease::OutBack).SetRealTime();
  }
}

void RetryForm::OnDestroy() {
  if (auto* button = Object().Find("btn_refresh")) {
    if (auto* control = button->TryGet<engine::Button>()) control->RemoveAllListeners();
  }
}

}  // namespace app::boot
