/*
 * Shows the value's fraction as a place along the track, and turns a pointer's position back into
 * such a place.
 */
#include "engine/ui/Slider.h"

#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::SetRange(float min, float max) {
  m_Min = min;
  m_Max = max;
  SetValueSilently(Value());
}

void Slider::Load(Properties& properties) {
  Track::Load(properties);
  properties.Read("fill", m_Fill);
  properties.Read("handle", m_Handle);
}

void Slider::ShowValue() {
  const float place = Oriented(Fraction());
  const bool fromStart = Oriented(0) == 0;
  if (SceneObject* fill = m_Fill.Get()) {
    if (Image* image = fill->TryGet<Image>(); image && image->GetType() == ImageType::Filled) {
      // Takes the plain fraction, not the oriented place used for Span.
      image->SetFillAmount(Fraction());
    } else {
      // When zero lies at the far end, a place of 0.7 fills from 0.7 to 1.
      Span(*fill, fromStart ? 0 : place, fromStart ? place : 1);
    }
  }
  if (SceneObject* handle = m_Handle.Get()) Span(*handle, place, place);
}

float Slider::PlaceAt(Vec2 worldPoint) const {
  // Measures along the handle's parent, else the fill's, else the slider itself.
  const SceneObject* area = m_Handle ? m_Handle->Parent() : m_Fill ? m_Fill->Parent() : nullptr;
  return Along(area ? *area : Object(), worldPoint);
}

}  // namespace engine
