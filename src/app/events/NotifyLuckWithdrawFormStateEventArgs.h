// The lucky-withdraw offer was shown or hidden; the payload is a bool, true while it is on screen.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class NotifyLuckWithdrawFormStateEventArgs final
    : public framework::PayloadEvent<NotifyLuckWithdrawFormStateEventArgs> {};

}  // namespace app
