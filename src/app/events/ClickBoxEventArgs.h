// A board tile was tapped; the payload is the tile.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class ClickBoxEventArgs final : public framework::PayloadEvent<ClickBoxEventArgs> {};

}  // namespace app
