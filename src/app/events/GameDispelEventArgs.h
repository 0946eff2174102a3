// The game manager has removed a pair; the payload is the manager.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class GameDispelEventArgs final : public framework::PayloadEvent<GameDispelEventArgs> {};

}  // namespace app
