// A control that is on or off. Under a ToggleGroup it is one choice of several.
#pragma once

#include <vector>

#include "engine/task/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class ToggleGroup;

class Toggle : public Control {
 public:
  Toggle();

  bool IsOn() const { return m_On; }
  /// Tells the handlers when the state changes. Switching on first switches the rest of the group off.
  void SetOn(bool on);
  void SetOnSilently(bool on);
  Subscription OnValueChanged(std::function<void(bool)> handler) {
    return m_Changed.Connect(std::move(handler));
  }

  /// The group that the layout names, or else the nearest one above the toggle; may be null.
  ToggleGroup* Group() const;

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Load(Properties& properties) override;
  void OnCreate() override;

 private:
  void Change(bool on, bool notify);
  void ShowState();

  bool m_On = false;
  std::vector<Handle<SceneObject>> m_OnMarks;
  std::vector<Handle<SceneObject>> m_OffMarks;
  Handle<ToggleGroup> m_Group;
  Signal<bool> m_Changed;
};

}  // namespace engine
