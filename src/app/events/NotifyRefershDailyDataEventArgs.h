// The daily data is to be refreshed. Nothing fires it yet.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class NotifyRefershDailyDataEventArgs final
    : public framework::PayloadEvent<NotifyRefershDailyDataEventArgs> {};

}  // namespace app
