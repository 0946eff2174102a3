// The gold balance changed; the payload is whoever changed it.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class GlobalNotifyGoldUpdateEventArgs final
    : public framework::PayloadEvent<GlobalNotifyGoldUpdateEventArgs> {};

}  // namespace app
