// The withdraw screen is to be drawn again. Nothing fires it yet.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class WithdrawFormRefreshUIEventArgs final : public framework::PayloadEvent<WithdrawFormRefreshUIEventArgs> {
};

}  // namespace app
