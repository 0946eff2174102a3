// The invitation balance changed; the payload is whoever changed it.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class NotifyUpdateInviteAmountEventArgs final
    : public framework::PayloadEvent<NotifyUpdateInviteAmountEventArgs> {};

}  // namespace app
