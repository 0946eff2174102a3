// A message of the push channel, handed to the main thread: every message that arrives, the socket's
// replies included, with its kind and its parameters.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "core/Json.h"
#include "framework/event/GameEvent.h"

namespace net {

class WebScoketBroadcastEventArgs final : public framework::Event<WebScoketBroadcastEventArgs> {
 public:
  static std::shared_ptr<WebScoketBroadcastEventArgs> Create(std::optional<core::Json> extraParams,
                                                             int notifyType) {
    auto event = Event::Create();
    event->extraParams = std::move(extraParams);
    event->notify_type = notifyType;
    return event;
  }

  /// The push's parameters, an object; none when the message had none.
  std::optional<core::Json> extraParams;
  int notify_type = 0;
};

}  // namespace net
