// The wheel's configuration has been refreshed; the sender is whether the backend's day changed. The home
// screen's wheel badge follows it.
#pragma once

#include "framework/event/GameEvent.h"

namespace activities {

class RefershTurntableInfoEventArgs final : public framework::PayloadEvent<RefershTurntableInfoEventArgs> {};

}  // namespace activities
