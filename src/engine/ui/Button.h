// A control that sinks under the finger and reports a tap.
#pragma once

#include "engine/task/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Button : public Control {
 public:
  static constexpr float kPressScale = 0.94f;

  Button() : Control(kPressScale, LockedLook::Dim) {}

  Subscription OnClick(std::function<void()> handler) { return m_Clicked.Connect(std::move(handler)); }
  void RemoveAllListeners() { m_Clicked.Clear(); }

  void OnPointerClick(const PointerEvent& event) override {
    if (Accepts(event)) m_Clicked.Emit();
  }

 private:
  Signal<> m_Clicked;
};

}  // namespace engine
