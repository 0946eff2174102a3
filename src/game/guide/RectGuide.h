// A box hole the size of the target's rectangle.
#pragma once

#include "game/guide/GuideBase.h"

namespace game {

class RectGuide final : public GuideBase {
 protected:
  void SetSize() override;
};

}  // namespace game
