/*
 * Maps a fraction to a handle that fills m_Share of the track, and a pointer back to a place. The
 * handle's start travels only over the remaining 1 - m_Share.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Scrollbar::SetHandleShare(float share) {
  m_Share = std::clamp(share, 0.f, 1.f);
  ShowValue();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  m_Grip = 0.5f;
  if (const SceneObject* handle = m_Handle.Get();
      handle && handle->GetTransform().ContainsWorldPoint(event.worldPosition)) {
    const float start = Oriented(Fraction()) * (1 - m_Share);
    const float along = handle->Parent() ? Along(*handle->Parent(), event.worldPosition) : 0;
    // With a share of 0.2, a start of 0.4 and a press at 0.45, the grip is 0.25. It is set before
    // the base class handles the press, because PlaceAt reads it.
    m_Grip = m_Share > 0 ? std::clamp((along - start) / m_Share, 0.f, 1.f) : 0.5f;
  }
  Track::OnPointerDown(event);
}

void Scrollbar::Load(Properties& properties) {
  Track::Load(properties);
  properties.Read("handle", m_Handle);
  if (properties.Read("share", m_Share)) m_Share = std::clamp(m_Share, 0.f, 1.f);
  // Set after the base class loads, so the range stays 0 to 1.
  m_Min = 0;
  m_Max = 1;
}

void Scrollbar::ShowValue() {
  const float start = Oriented(Fraction()) * (1 - m_Share);
  if (SceneObject* handle = m_Handle.Get()) Span(*handle, start, start + m_Share);
}

float Scrollbar::PlaceAt(Vec2 worldPoint) const {
  // A full handle has no room to move, and would divide by zero below.
  if (m_Share >= 1) return 0;
  const SceneObject* area = m_Handle ? m_Handle->Parent() : nullptr;
  const float along = Along(area ? *area : Object(), worldPoint);
  return std::clamp((along - m_Grip * m_Share) / (1 - m_Share), 0.f, 1.f);
}

}  // namespace engine
