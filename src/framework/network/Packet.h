// What travels on a network channel, and the protocol that turns it into bytes and back.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/reference/Reference.h"

namespace framework {

class NetworkChannel;

class Packet : public Reference {
 public:
  virtual int Id() const = 0;
};

/// On the wire a packet is a header of fixed length and a body whose length the header gives.
/// An exception from any of these steps is reported as a NetworkError.
class PacketProtocol {
 public:
  virtual ~PacketProtocol() = default;

  /// Once, when the channel is made: the place to register handlers and to subscribe to its events.
  virtual void Initialize(NetworkChannel& /*channel*/) {}
  /// Before each connection: the place to set the buffer sizes.
  virtual void PrepareForConnecting(NetworkChannel& /*channel*/) {}
  virtual void SendHeartBeat(NetworkChannel& channel) = 0;

  /// Header and body.
  virtual std::string Serialize(const Packet& packet) = 0;

  virtual std::size_t HeaderLength() const = 0;
  /// The length of the body that follows; none for an invalid header.
  virtual std::optional<std::size_t> BodyLength(std::string_view header) = 0;
  /// Null for a packet that is to be skipped.
  virtual std::shared_ptr<Packet> Deserialize(std::string_view header, std::string_view body) = 0;
};

}  // namespace framework
