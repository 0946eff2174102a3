// The withdraw screen's guide has ended. Nothing fires it yet.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class WithDrawGuideEndEventArgs final : public framework::PayloadEvent<WithDrawGuideEndEventArgs> {};

}  // namespace app
