/*
 * Drags go to the base scroll view first and then to the receiver set by Init, while clicks,
 * presses and releases go to the receiver alone. Each handler asks Receiver() afresh, so a tracked
 * receiver that has been destroyed between two events is skipped.
 */
#include "ui/widgets/ScrollRectPro.h"

namespace ui::ZtCommon {

void ScrollRectPro::Init(IEventSystemHelperPro* receiver) {
  eventHelper = receiver;
  // The cast gives null both for a null receiver and for one that is not Trackable, and either way
  // the receiver counts as untracked.
  auto* tracked = dynamic_cast<engine::Trackable*>(receiver);
  m_ReceiverAlive = tracked;
  m_ReceiverTracked = tracked != nullptr;
}

void ScrollRectPro::OnBeginDrag(const engine::PointerEvent& event) {
  AutoVelocityScrollRect::OnBeginDrag(event);
  if (IEventSystemHelperPro* receiver = Receiver()) receiver->OnBeginDrag(event);
}

void ScrollRectPro::OnDrag(const engine::PointerEvent& event) {
  AutoVelocityScrollRect::OnDrag(event);
  if (IEventSystemHelperPro* receiver = Receiver()) receiver->OnDrag(event);
}

void ScrollRectPro::OnEndDrag(const engine::PointerEvent& event) {
  AutoVelocityScrollRect::OnEndDrag(event);
  if (IEventSystemHelperPro* receiver = Receiver()) receiver->OnEndDrag(event);
}

void ScrollRectPro::OnPointerClick(const engine::PointerEvent& event) {
  if (IEventSystemHelperPro* receiver = Receiver()) receiver->OnPointerClick(event);
}

void ScrollRectPro::OnPointerUp(const engine::PointerEvent& event) {
  if (IEventSystemHelperPro* receiver = Receiver()) receiver->OnPointerUp(event);
}

void ScrollRectPro::OnPointerDown(const engine::PointerEvent& event) {
  if (IEventSystemHelperPro* receiver = Receiver()) receiver->OnPointerDown(event);
}

ScrollRectPro::IEventSystemHelperPro* ScrollRectPro::Receiver() const {
  // An empty handle alone could also mean a receiver that was never tracked, so the flag tells the
  // two apart.
  if (m_ReceiverTracked && !m_ReceiverAlive) return nullptr;
  return eventHelper;
}

}  // namespace ui::ZtCommon
