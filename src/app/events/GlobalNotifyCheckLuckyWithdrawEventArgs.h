// Something worth a look at the lucky-withdraw offer happened; the payload is whoever asks.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class GlobalNotifyCheckLuckyWithdrawEventArgs final
    : public framework::PayloadEvent<GlobalNotifyCheckLuckyWithdrawEventArgs> {};

}  // namespace app
