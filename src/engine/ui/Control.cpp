/*
 * Decides whether a pointer event operates a control, and keeps its pressed and locked looks. A
 * press stores the resting scale and shrinks the transform; release, locking and disabling all go
 * through Rise, which puts that scale back. Locking tints the graphics that CollectLook finds.
 */
#include "engine/ui/Control.h"

#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

/// How a locked control looks when it dims.
constexpr Color kDimmed{0.62f, 0.62f, 0.62f, 0.85f};

/// The graphics that show the control: its own and its children's, but not those of controls inside it.
void CollectLook(SceneObject& object, std::vector<Graphic*>& found, bool top) {
  if (!top && object.TryGet<Control>()) return;
  for (const auto& component : object.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) found.push_back(graphic);
  }
  for (const auto& child : object.Children()) CollectLook(*child, found, false);
}

}  // namespace

void Control::SetInteractable(bool interactable) {
  if (m_Interactable == interactable) return;
  m_Interactable = interactable;
  if (!interactable) Rise();
  ShowLock();
}

void Control::OnPointerDown(const PointerEvent& event) {
  // A stored scale means the control is already sunk; a second press would otherwise save the
  // shrunken scale as the resting one.
  if (!Accepts(event) || m_PressScale == 1 || m_RestScale) return;
  m_RestScale = GetTransform().LocalScale();
  GetTransform().SetLocalScale(*m_RestScale * m_PressScale);
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
  Rise();
}

bool Control::Accepts(const PointerEvent& event) const {
  return event.IsPrimary() && m_Interactable && IsActiveAndEnabled() && DrawStateOf(Object()).interactable;
}

void Control::Load(Properties& properties) {
  properties.Read("interactable", m_Interactable);
  properties.Read("pressScale", m_PressScale);
  properties.Read("lockedLook", m_LockedLook, {{"dim", LockedLook::Dim}, {"none", LockedLook::None}});
}

void Control::OnCreate() {
  if (!m_Interactable) ShowLock();
}

void Control::OnDisable() {
  Rise();
}

void Control::Rise() {
  // The exchange empties the stored scale, so a second call, such as the release after a lock,
  // changes nothing.
  if (const auto rest = std::exchange(m_RestScale, std::nullopt)) GetTransform().SetLocalScale(*rest);
}

void Control::ShowLock() {
  if (m_LockedLook == LockedLook::None) return;
  std::vector<Graphic*> look;
  CollectLook(Object(), look, true);
  for (Graphic* graphic : look) graphic->SetTint(m_Interactable ? Color{} : kDimmed);
}

}  // namespace engine
