// The packets of the socket channel and what reads their headers and handles them. A packet's fields
// travel as a protocol-buffer message behind a header of one fixed 32-bit word (see NetworkChannelHelper).
#pragma once

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include "framework/network/Packet.h"

namespace framework {
class NetworkChannel;
}  // namespace framework

namespace app::boot::network {

enum class PacketType { Undefined = 0, ClientToServer = 1, ServerToClient = 2 };

class PacketBase : public framework::Packet {
 public:
  virtual PacketType GetPacketType() const = 0;
  /// The packet's own fields; a packet without fields writes and reads nothing.
  virtual void Write(protozero::pbf_writer& /*writer*/) const {}
  virtual void Read(protozero::pbf_reader& /*reader*/) {}
  void Clear() override {}
};

/// What the game sends.
class CSPacketBase : public PacketBase {
 public:
  PacketType GetPacketType() const final { return PacketType::ClientToServer; }
};

/// What the server sends.
class SCPacketBase : public PacketBase {
 public:
  PacketType GetPacketType() const final { return PacketType::ServerToClient; }
};

struct PacketHeaderBase {
  virtual ~PacketHeaderBase() = default;
  virtual PacketType GetPacketType() const = 0;

  /// A header is valid when the type of its packet is known, its id above 0 and its length at least 0.
  bool IsValid() const { return GetPacketType() != PacketType::Undefined && Id > 0 && PacketLength >= 0; }

  int Id = 0;
  /// Of the body behind the header, in bytes.
  int PacketLength = 0;
};

struct CSPacketHeader final : PacketHeaderBase {
  PacketType GetPacketType() const override { return PacketType::ClientToServer; }
};

/// Its type stays undefined until the id names a packet type the channel knows.
struct SCPacketHeader final : PacketHeaderBase {
  PacketType GetPacketType() const override {
    return m_Known ? PacketType::ServerToClient : PacketType::Undefined;
  }
  bool m_Known = false;
};

/// Handles the server's packets of one id.
class PacketHandlerBase {
 public:
  virtual ~PacketHandlerBase() = default;
  virtual int Id() const = 0;
  virtual void Handle(framework::NetworkChannel& channel, const framework::Packet& packet) = 0;
};

}  // namespace app::boot::network
