/*
 * Multiplies alpha into the inherited state and narrows both pointer flags, so a nested group
 * cannot switch back on what an outer one turned off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/layout/Properties.h"

namespace engine {

void CanvasGroup::Modify(DrawState& state) const {
  state.alpha *= m_Alpha;
  state.interactable = state.interactable && interactable;
  state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts;
}

void CanvasGroup::Load(Properties& properties) {
  properties.Read("alpha", m_Alpha);
  properties.Read("interactable", interactable);
  properties.Read("blocksRaycasts", blocksRaycasts);
}

}  // namespace engine
