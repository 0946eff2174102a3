#include "ui/CommonButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UIExtension.h"

namespace ui {

void CommonButton::OnCreate() {
  m_CanvasGroup = Object().GetOrAdd<engine::CanvasGroup>();
}

void CommonButton::OnDisable() {
  if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1);
}

float CommonButton::Alpha() const {
  return m_CanvasGroup ? m_CanvasGroup->Alpha() : 1;
}

void CommonButton::OnPointerEnter(const engine::PointerEvent& event) {
  if (!event.IsPrimary()) return;
  FadeTo(OnHoverAlpha);
  m_OnHover.Emit();
}

void CommonButton::OnPointerLeave(const engine::PointerEvent& event) {
  if (!event.IsPrimary()) return;
  FadeTo(1);
}

void CommonButton::OnPointerDown(const engine::PointerEvent& event) {
  if (!event.IsPrimary()) return;
  StopAllRoutines();
  m_CanvasGroup->SetAlpha(OnClickAlpha);
  m_OnClick.Emit();
}

void CommonButton::OnPointerUp(const engine::PointerEvent& event) {
  if (!event.IsPrimary()) return;
  StopAllRoutines();
  m_CanvasGroup->SetAlpha(OnHoverAlpha);
}

void CommonButton::FadeTo(float alpha) {
  StopAllRoutines();
  StartRoutine(UIExtension::FadeToAlpha(*m_CanvasGroup, alpha, FadeTime));
}

}  // namespace ui
