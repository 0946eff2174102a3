// A guide has finished. Nothing fires it yet.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class CheckGuideFinishEventArgs final : public framework::PayloadEvent<CheckGuideFinishEventArgs> {};

}  // namespace app
