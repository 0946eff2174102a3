/*
 * Switches a control between on and off, shows the matching marks and keeps the group's choice in
 * step. Clicks and both setters end in Change, which settles the group first, then the toggle's
 * own state, and tells the handlers last. OnCreate joins the group and settles the loaded state
 * without telling them.
 */
#include "engine/ui/Toggle.h"

#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::Toggle() : Control(1, LockedLook::Dim) {}

void Toggle::SetOn(bool on) {
  Change(on, true);
}

void Toggle::SetOnSilently(bool on) {
  Change(on, false);
}

ToggleGroup* Toggle::Group() const {
  return m_Group.Get();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (!Accepts(event)) return;
  const ToggleGroup* group = Group();
  // Only the click is held back here; SetOn(false) can still leave the group without a choice.
  if (m_On && group && !group->AllowsNone()) return;
  SetOn(!m_On);
}

void Toggle::Load(Properties& properties) {
  Control::Load(properties);
  properties.Read("on", m_On);
  properties.Read("onMarks", m_OnMarks);
  properties.Read("offMarks", m_OffMarks);
  properties.Read("group", m_Group);
}

void Toggle::OnCreate() {
  Control::OnCreate();
  if (!m_Group && Object().Parent()) m_Group = Object().Parent()->FindInParents<ToggleGroup>();
  if (ToggleGroup* group = Group(); group && m_On) {
    // The first toggle that starts on keeps the choice.
    if (group->Chosen() && group->Chosen() != this) {
      m_On = false;
    } else {
      group->m_Chosen = this;
    }
  }
  ShowState();
}

void Toggle::Change(bool on, bool notify) {
  if (m_On == on) return;
  if (ToggleGroup* group = Group()) {
    if (on) {
      Toggle* previous = group->Chosen();
      // The choice moves before the previous toggle goes off, so that its nested Change no longer
      // finds itself in m_Chosen and does not clear the new choice. Its handlers run while this
      // toggle is still off, when Chosen() answers null.
      group->m_Chosen = this;
      if (previous && previous != this) previous->Change(false, notify);
    } else if (group->m_Chosen.Get() == this) {
      group->m_Chosen = nullptr;
    }
  }
  m_On = on;
  ShowState();
  if (notify) m_Changed.Emit(on);
}

void Toggle::ShowState() {
  for (const Handle<SceneObject>& mark : m_OnMarks) {
    if (mark) mark->SetActive(m_On);
  }
  for (const Handle<SceneObject>& mark : m_OffMarks) {
    if (mark) mark->SetActive(!m_On);
  }
}

}  // namespace engine
