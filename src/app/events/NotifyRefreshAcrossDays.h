// A new day has begun; the home screen, the wheel and the mini-games ask the server again.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class NotifyRefreshAcrossDays final : public framework::PayloadEvent<NotifyRefreshAcrossDays> {};

}  // namespace app
