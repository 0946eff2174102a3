// The overlay that says the game is waiting for the network: a dimmed screen with a turning spinner and a
// caption. It takes the pointer, so nothing below it can be tapped meanwhile.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/UGuiForm.h"

namespace engine {
class Text;
}

namespace ui {

class NetLoadingForm final : public UGuiForm {
 public:
  /// Seconds a clockwise turn of the spinner takes.
  static constexpr float kTurnSeconds = 2;

  engine::SceneObject& LoadIcon() const { return *varLoadIcon; }

 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

 private:
  engine::Handle<engine::SceneObject> varLoadIcon;
  engine::Handle<engine::Text> varLoadText;
  engine::Tween iconTween;
};

}  // namespace ui
