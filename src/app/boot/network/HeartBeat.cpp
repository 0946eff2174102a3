#include "app/boot/network/HeartBeat.h"

#include "core/Log.h"
#include "framework/network/NetworkChannel.h"

namespace app::boot::network {

void SCHeartBeatHandler::Handle(framework::NetworkChannel& channel, const framework::Packet& /*packet*/) {
  core::Log::Debug("Receive heartbeat from '{0}'.", channel.Name());
}

}  // namespace app::boot::network
