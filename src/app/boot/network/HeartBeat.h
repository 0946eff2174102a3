// The heartbeat: the game's beat goes out when the channel has been silent, the server answers with its own.
#pragma once

#include "app/boot/network/Packet.h"

namespace app::boot::network {

class CSHeartBeat final : public CSPacketBase {
 public:
  static constexpr int kId = 1;
  int Id() const override { return kId; }
};

class SCHeartBeat final : public SCPacketBase {
 public:
  static constexpr int kId = 2;
  int Id() const override { return kId; }
};

class SCHeartBeatHandler final : public PacketHandlerBase {
 public:
  int Id() const override { return SCHeartBeat::kId; }
  void Handle(framework::NetworkChannel& channel, const framework::Packet& packet) override;
};

}  // namespace app::boot::network
