// The two reply events of the request pipeline, heard together for as long as a lifetime lasts: every manager
// that sends requests picks its own replies out of them by their user data.
#pragma once

#include "framework/event/EventComponent.h"
#include "net/InternalWebRequestEvents.h"

namespace net {

/// Hands every reply to `(owner.*onSuccess)(event)` and every transport failure to
/// `(owner.*onFailure)(event)` until `life` ends.
template <class Life, class Owner, class Success, class Failure>
void HoldReplyListeners(Life& life, Owner& owner, Success onSuccess, Failure onFailure) {
  auto& events = framework::Events();
  life.Hold(events.Subscribe<InternalWebRequestSuccessEventArgs>(
      [&owner, onSuccess](const InternalWebRequestSuccessEventArgs& event) { (owner.*onSuccess)(event); }));
  life.Hold(events.Subscribe<InternalWebRequestFailureEventArgs>(
      [&owner, onFailure](const InternalWebRequestFailureEventArgs& event) { (owner.*onFailure)(event); }));
}

}  // namespace net
