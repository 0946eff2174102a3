// The level screen has set up its board; the payload is the level screen.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class GameLoadSuccessEventArgs final : public framework::PayloadEvent<GameLoadSuccessEventArgs> {};

}  // namespace app
