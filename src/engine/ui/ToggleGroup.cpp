/*
 * Answers which toggle of a group is on; a remembered toggle that is itself off counts as none.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/layout/Properties.h"
#include "engine/ui/Toggle.h"

namespace engine {

Toggle* ToggleGroup::Chosen() const {
  Toggle* chosen = m_Chosen.Get();
  return chosen && chosen->IsOn() ? chosen : nullptr;
}

void ToggleGroup::Load(Properties& properties) {
  properties.Read("allowNone", m_AllowNone);
}

}  // namespace engine
