// How a web request ended: one of the two is fired for each, with its `SerialId` and `userData`.
#pragma once

#include <string>

#include "framework/event/GameEvent.h"

namespace framework {

struct WebRequestSucceeded final : PayloadEvent<WebRequestSucceeded> {
  std::string uri;
  std::string responseBytes;
};

/// No reply, a status outside 200 to 299, or the time-out, whose message is "Timeout".
struct WebRequestFailed final : PayloadEvent<WebRequestFailed> {
  std::string uri;
  std::string errorMessage;
};

}  // namespace framework
