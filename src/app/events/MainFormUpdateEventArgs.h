// The home screen is to be refreshed. It carries nothing, and nothing fires it yet.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class MainFormUpdateEventArgs final : public framework::Event<MainFormUpdateEventArgs> {};

}  // namespace app
