// Sends one backend request and hands its reply, or its transport failure, to a callback once. The reply
// events are told apart by a marker of this request alone, so a caller needs neither the serial id nor a
// procedure of its own. Everything ends with the owner's lifetime.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/task/Lifetime.h"
#include "engine/task/Task.h"
#include "framework/event/EventComponent.h"
#include "net/InternalWebRequestEvents.h"
#include "net/WebRequestExtension.h"

namespace app {

struct OneRequestResult {
  bool delivered = false;  ///< False for a transport failure after the pipeline's retries.
  std::string text;        ///< The reply's bytes, or the error.
};

namespace detail {
struct OneRequestMarker {};

/// The marker lives as long as the request: its address is what the replies carry.
template <class Descriptor>
engine::Task<> SendMarked(std::vector<std::any> args, std::shared_ptr<OneRequestMarker> marker) {
  co_await net::WebRequestExtension::Request<Descriptor>(std::move(args), marker.get());
}
}  // namespace detail

template <class Descriptor>
void SendOneRequest(engine::Lifetime& owner, std::vector<std::any> args,
                    std::function<void(const OneRequestResult&)> done) {
  auto marker = std::make_shared<detail::OneRequestMarker>();
  auto callback = std::make_shared<std::function<void(const OneRequestResult&)>>(std::move(done));
  const auto finish = [callback](const OneRequestResult& result) {
    if (auto run = std::exchange(*callback, nullptr)) run(result);
  };
  auto& events = framework::Events();
  owner.Hold(events.Subscribe<net::InternalWebRequestSuccessEventArgs>(
      [marker, finish](const net::InternalWebRequestSuccessEventArgs& event) {
        if (event.UserData == marker.get()) finish({true, event.GetWebResponseBytes()});
      }));
  owner.Hold(events.Subscribe<net::InternalWebRequestFailureEventArgs>(
      [marker, finish](const net::InternalWebRequestFailureEventArgs& event) {
        if (event.UserData == marker.get()) finish({false, event.ErrorMessage});
      }));
  owner.Run(detail::SendMarked<Descriptor>(std::move(args), marker));
}

}  // namespace app
