// The player chose another language and it is stored; every text shown is to be written again.
#pragma once

#include "framework/event/GameEvent.h"

namespace app {

class LanguageChangeCompleteEventArgs final
    : public framework::PayloadEvent<LanguageChangeCompleteEventArgs> {};

}  // namespace app
