// What the UI component reports. `SerialId` is that of the opening and `userData` the opener's.
#pragma once

#include <string>

#include "framework/event/GameEvent.h"
#include "framework/ui/FormLogic.h"

namespace framework {

struct FormOpened final : PayloadEvent<FormOpened> {
  engine::Handle<FormLogic> form;
};

struct FormOpenFailed final : PayloadEvent<FormOpenFailed> {
  std::string assetName;
  std::string errorMessage;
};

}  // namespace framework
