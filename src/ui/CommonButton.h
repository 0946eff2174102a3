// Feedback for a button that a layout puts on it: it dims a little under the mouse and more while pressed,
// and tells its listeners of the hover and the press. Only the primary button counts.
#pragma once

#include <functional>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/task/Signal.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

class CommonButton final : public engine::Component,
                           public engine::HoverHandler,
                           public engine::PressHandler {
 public:
  static constexpr float FadeTime = 0.3f;
  static constexpr float OnHoverAlpha = 0.7f;
  static constexpr float OnClickAlpha = 0.6f;

  engine::Subscription OnHover(std::function<void()> handler) {
    return m_OnHover.Connect(std::move(handler));
  }
  engine::Subscription OnClick(std::function<void()> handler) {
    return m_OnClick.Connect(std::move(handler));
  }

  float Alpha() const;

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerLeave(const engine::PointerEvent& event) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void FadeTo(float alpha);

  engine::Signal<> m_OnHover;
  engine::Signal<> m_OnClick;
  engine::Handle<engine::CanvasGroup> m_CanvasGroup;
};

}  // namespace ui
