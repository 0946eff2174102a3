// The backend says whether the lucky-withdraw offer is to be shown; the payload is that flag.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class GlobalNotifyCheckLuckyWithdrawEventArgs final
    : public framework::PayloadEvent<GlobalNotifyCheckLuckyWithdrawEventArgs> {};

}  // namespace app
