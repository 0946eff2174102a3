// The player record changed; the payload is whoever changed it.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class NotifyUpdateUserInfoEventArgs final : public framework::PayloadEvent<NotifyUpdateUserInfoEventArgs> {};

}  // namespace app
