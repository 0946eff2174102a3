// The boot layer's few helpers for its views, which exist before any form of the game can be loaded: it
// finds and shows the loading view's holder, and moves a fade or a bar towards a value.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/task/Task.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Slider;
}  // namespace engine

namespace framework {
class UIComponent;
}

namespace app::boot {

class UIExtension {
 public:
  /// Shows the holder of the boot views; nothing happens when the scene has none.
  static void OpenUIInitForm(framework::UIComponent& uiComponent);

  /// The child "UI Form Instances" of the UI component's object, looked up again once it is gone.
  static engine::SceneObject* InstanceRoot(framework::UIComponent& uiComponent);

  /// Routines that move a group's alpha, or a bar's value, linearly to `target` over `seconds` of game
  /// time and then set it there.
  static engine::Task<> FadeToAlpha(engine::Handle<engine::CanvasGroup> group, float target, float seconds);
  static engine::Task<> SmoothValue(engine::Handle<engine::Slider> slider, float target, float seconds);

 private:
  static engine::Handle<engine::SceneObject>& CachedInstanceRoot();
};

}  // namespace app::boot
