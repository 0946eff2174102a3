// A big-reward claim has been answered, accepted or not.
#pragma once

#include "framework/event/GameEvent.h"

namespace activities {

class RefershBigPackInfoEventArgs final : public framework::PayloadEvent<RefershBigPackInfoEventArgs> {};

}  // namespace activities
