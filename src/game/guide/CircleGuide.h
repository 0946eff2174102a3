// A round hole that holds the target's rectangle: its radius is half the rectangle's diagonal.
#pragma once

#include "game/guide/GuideBase.h"

namespace game {

class CircleGuide final : public GuideBase {
 protected:
  void SetSize() override;
};

}  // namespace game
