// Marks an object as the target of a step of a GuideEvent guide. It registers only when asked to.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class GuideInfoCollect final : public engine::Component {
 public:
  int GuideId = 0;
  int GuideStep = 0;

  /// Registers this object with GuideEvent; a guide id of 0 is refused with an error.
  void SetGuideInfo();

 protected:
  void Load(engine::Properties& properties) override;
};

}  // namespace game
