/*
 * Shows the restart panel and gives cards their entrance. Show fills the texts and hooks the
 * button on its first call, then activates the panel and plays PopIn if it was inactive until
 * then.
 */
#include "framework/web_request/WebRequestRetryForm.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/base/ShutDownEventArgs.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"

namespace framework {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kPopStartScale = 0.85f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void WebRequestRetryForm::Show() {
  if (!m_Shown) {
    const auto& localization = Framework::Get<LocalizationComponent>();
    Object().Get<engine::Text>("text_content").SetText(localization.GetString("Common_Content_tip"));
    Object().Get<engine::Text>("btn_refresh/Text").SetText(localization.GetString("Common_Button_Refresh"));
    Life().Hold(Object().Get<engine::Button>("btn_refresh").OnClick([this] {
      Events().Fire(this, ShutDownEventArgs::Create());
    }));
    // Stays true from here on, so IsShown tells that the panel has come up once, not that it is
    // visible now.
    m_Shown = true;
  }
  // Read before SetActive, which would make it true in every case.
  const bool wasShown = Object().IsActiveSelf();
  SetActive(true);
  if (!wasShown) PopIn(Object());
}

void WebRequestRetryForm::PopIn(engine::SceneObject& card) {
  if (auto* group = card.TryGet<engine::CanvasGroup>()) {
    group->SetAlpha(0);
    engine::FadeTo(*group, 1, kFadeSeconds).SetRealTime();
  }
  for (const auto& child : card.Children()) {
    if (child->Name() == "dim") continue;
    // Completing an entrance still under way puts the child at its resting place, so the values
    // read below are not half-way ones.
    engine::KillTweensOf(*child, /*complete=*/true);
    engine::Transform& transform = child->GetTransform();
    const engine::Vec2 position = transform.LocalPosition();
    const engine::Vec2 scale = transform.LocalScale();
    // A child resting at (100, -40) starts at (85, -34).
    transform.SetLocalPosition(position * kPopStartScale);
    transform.SetLocalScale(scale * kPopStartScale);
    engine::LocalMoveTo(*child, position, kPopSeconds).SetEase(engine::Ease::OutBack).SetRealTime();
    engine::ScaleTo(*child, scale, kPopSeconds).SetEase(engine::Ease::OutBack).SetRealTime();
  }
}

}  // namespace framework
