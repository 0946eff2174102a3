// The packet layer of the framework's socket channel. On the wire a packet is a header of one fixed
// 32-bit little-endian word, the packet id in its low half and the body's length in its high half,
// followed by the body: the packet's fields as a protocol-buffer message. The server's packet types
// and their handlers are the ones of the lists in the source; a second type of one id is refused.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/boot/network/Packet.h"
#include "core/TypeName.h"
#include "engine/task/Subscription.h"

namespace app::boot::network {

class NetworkChannelHelper final : public framework::PacketProtocol {
 public:
  static constexpr int kBufferBytes = 65536;
  static constexpr std::size_t kHeaderLength = 4;

  /// Knows the server's packet types and handlers of the lists.
  NetworkChannelHelper();

  /// False, with a warning, when the id already has a type.
  template <class T>
  bool RegisterPacketType() {
    return RegisterPacketType(T::kId, core::TypeName<T>(), [] { return std::make_shared<T>(); });
  }
  /// Bound to the channel when it is made; a later handler of the same id replaces the earlier.
  void RegisterHandler(std::shared_ptr<PacketHandlerBase> handler);

  void Initialize(framework::NetworkChannel& channel) override;
  void PrepareForConnecting(framework::NetworkChannel& channel) override;
  void SendHeartBeat(framework::NetworkChannel& channel) override;
  std::string Serialize(const framework::Packet& packet) override;
  std::size_t HeaderLength() const override { return kHeaderLength; }
  std::optional<std::size_t> BodyLength(std::string_view header) override;
  std::shared_ptr<framework::Packet> Deserialize(std::string_view header, std::string_view body) override;

  /// The header as the server's packet would carry it.
  SCPacketHeader ReadHeader(std::string_view header) const;

 private:
  struct PacketTypeEntry {
    std::string name;
    std::function<std::shared_ptr<SCPacketBase>()> make;
  };

  bool RegisterPacketType(int id, const std::string& name,
                          std::function<std::shared_ptr<SCPacketBase>()> make);

  std::map<int, PacketTypeEntry> m_PacketTypes;
  std::vector<std::shared_ptr<PacketHandlerBase>> m_Handlers;
  engine::Subscription m_OnError;
  engine::Subscription m_OnHeartBeatMissed;
};

}  // namespace app::boot::network
