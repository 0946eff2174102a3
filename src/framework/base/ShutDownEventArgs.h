// Asks the app to shut its run down and start anew. The retry form fires it.
#pragma once

#include "framework/event/GameEvent.h"

namespace framework {

class ShutDownEventArgs final : public Event<ShutDownEventArgs> {};

}  // namespace framework
