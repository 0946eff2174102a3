// Hands the pointer events of its object to handlers, for code that is not a component of that object.
#pragma once

#include <array>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/task/Signal.h"

namespace engine {

class PointerTrigger : public Component, public HoverHandler, public PressHandler {
 public:
  enum Kind { Enter, Leave, Down, Up, Click, kKindCount };

  Subscription On(Kind kind, std::function<void(const PointerEvent&)> handler) {
    return m_Signals[kind].Connect(std::move(handler));
  }
  /// A tap with the primary button.
  Subscription OnClick(std::function<void()> handler) {
    return On(Click, [handler = std::move(handler)](const PointerEvent& event) {
      if (event.IsPrimary()) handler();
    });
  }

  void OnPointerEnter(const PointerEvent& event) override { m_Signals[Enter].Emit(event); }
  void OnPointerLeave(const PointerEvent& event) override { m_Signals[Leave].Emit(event); }
  void OnPointerDown(const PointerEvent& event) override { m_Signals[Down].Emit(event); }
  void OnPointerUp(const PointerEvent& event) override { m_Signals[Up].Emit(event); }
  void OnPointerClick(const PointerEvent& event) override { m_Signals[Click].Emit(event); }

 private:
  std::array<Signal<const PointerEvent&>, kKindCount> m_Signals;
};

}  // namespace engine
