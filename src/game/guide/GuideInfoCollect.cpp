/*
 * Reads a guide id and step from the layout properties; loading registers nothing until
 * SetGuideInfo passes them to GuideEvent together with the owning object.
 */
#include "game/guide/GuideInfoCollect.h"

#include "core/Log.h"
#include "engine/layout/Properties.h"
#include "game/guide/GuideEvent.h"

namespace game {

void GuideInfoCollect::Load(engine::Properties& properties) {
  properties.Read("guideId", GuideId);
  properties.Read("guideStep", GuideStep);
}

void GuideInfoCollect::SetGuideInfo() {
  if (GuideId == 0) {
    core::Log::Error("GuideId is 0, please set a valid GuideId!");
    return;
  }
  GuideEvent::Instance().Register(GuideId, GuideStep, Object());
}

}  // namespace game
