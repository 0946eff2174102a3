// An invitation code was bound; the payload is the invite-code form.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class NotifyRefreshSettingUIEventArgs final
    : public framework::PayloadEvent<NotifyRefreshSettingUIEventArgs> {};

}  // namespace app
