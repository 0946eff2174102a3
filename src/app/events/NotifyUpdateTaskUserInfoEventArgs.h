// The invitation manager has news for the daily tasks; the payload is the manager.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class NotifyUpdateTaskUserInfoEventArgs final
    : public framework::PayloadEvent<NotifyUpdateTaskUserInfoEventArgs> {};

}  // namespace app
