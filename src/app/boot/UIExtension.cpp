#include "app/boot/UIExtension.h"

#include <algorithm>
#include <functional>

#include "app/boot/UIInitForm.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "framework/ui/UIComponent.h"

namespace app::boot {
namespace {

constexpr const char* kInstanceRootName = "UI Form Instances";

/// Moves a value from where it is to `target` in `seconds`, a frame at a time, while `alive` holds.
engine::Task<> Interpolate(std::function<bool()> alive, std::function<float()> get,
                           std::function<void(float)> set, float target, float seconds) {
  const float start = get();
  float elapsed = 0;
  while (elapsed < seconds && alive()) {
    elapsed += engine::Time().delta;
    set(start + (target - start) * std::clamp(elapsed / seconds, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  if (alive()) set(target);
}

}  // namespace

engine::Handle<engine::SceneObject>& UIExtension::CachedInstanceRoot() {
  static engine::Handle<engine::SceneObject> root;
  return root;
}

engine::SceneObject* UIExtension::InstanceRoot(framework::UIComponent& uiComponent) {
  engine::Handle<engine::SceneObject>& root = CachedInstanceRoot();
  if (!root.Get() || !root->IsInside(uiComponent.Object()))
    root = uiComponent.Object().Find(kInstanceRootName);
  return root.Get();
}

void UIExtension::OpenUIInitForm(framework::UIComponent& uiComponent) {
  engine::SceneObject* root = InstanceRoot(uiComponent);
  if (!root) return;
  if (engine::SceneObject* holder = root->Find(UIInitForm::kObjectName)) holder->SetActive(true);
}

engine::Task<> UIExtension::FadeToAlpha(engine::Handle<engine::CanvasGroup> group, float target,
                                        float seconds) {
  return Interpolate([group] { return group.Get() != nullptr; }, [group] { return group->Alpha(); },
                     [group](float alpha) { group->SetAlpha(alpha); }, target, seconds);
}

engine::Task<> UIExtension::SmoothValue(engine::Handle<engine::Slider> slider, float target, float seconds) {
  return Interpolate([slider] { return slider.Get() != nullptr; }, [slider] { return slider->Value(); },
                     [slider](float value) { slider->SetValue(value); }, target, seconds);
}

}  // namespace app::boot
