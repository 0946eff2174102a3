// The home screen's entry buttons are to be enabled or disabled; the payload is a bool.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class NotifyActiveEntryBtnInMainForm final : public framework::PayloadEvent<NotifyActiveEntryBtnInMainForm> {
};

}  // namespace app
