// What the network channels report.
#pragma once

#include <string>

#include "framework/event/GameEvent.h"
#include "framework/network/NetworkChannel.h"

namespace framework {

template <class Derived>
struct ChannelEvent : Event<Derived> {
  engine::Handle<NetworkChannel> channel;
};

struct NetworkConnected final : ChannelEvent<NetworkConnected> {};
struct NetworkClosed final : ChannelEvent<NetworkClosed> {};

struct NetworkHeartBeatMissed final : ChannelEvent<NetworkHeartBeatMissed> {
  int missCount = 0;  ///< Heartbeats in a row that no packet followed.
};

/// The channel has closed itself; NetworkClosed follows if it was connected.
struct NetworkError final : ChannelEvent<NetworkError> {
  std::string errorMessage;
};

}  // namespace framework
