// The big-pack figures have been refreshed; the level screen shows or hides its big-reward button.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class BigRewardEventArgs final : public framework::PayloadEvent<BigRewardEventArgs> {};

}  // namespace app
