// The coins of a reward have landed; the payload is whom they were for.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class CoinFlyAfterEventArgs final : public framework::PayloadEvent<CoinFlyAfterEventArgs> {};

}  // namespace app
