#include "app/boot/network/NetworkChannelHelper.h"

#include <cstdint>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "app/boot/network/HeartBeat.h"
#include "core/Format.h"
#include "core/Log.h"
#include "framework/event/EventComponent.h"
#include "framework/network/NetworkChannel.h"
#include "framework/network/NetworkEvents.h"

namespace app::boot::network {
namespace {

/// The server's packet types and the handlers of the channel.
using ServerToClientPacketTypes = std::tuple<SCHeartBeat>;
using PacketHandlerTypes = std::tuple<SCHeartBeatHandler>;

constexpr int kMaxPacketLength = 0xFFFF;

std::uint32_t ReadWord(std::string_view header) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < NetworkChannelHelper::kHeaderLength; ++i) {
    word |= static_cast<std::uint32_t>(static_cast<unsigned char>(header[i])) << (8 * i);
  }
  return word;
}

void WriteWord(std::string& out, std::uint32_t word) {
  for (std::size_t i = 0; i < NetworkChannelHelper::kHeaderLength; ++i) {
    out.push_back(static_cast<char>((word >> (8 * i)) & 0xFF));
  }
}

}  // namespace

NetworkChannelHelper::NetworkChannelHelper() {
  std::apply([this](auto... packet) { (RegisterPacketType<decltype(packet)>(), ...); },
             ServerToClientPacketTypes{});
  std::apply([this](auto... handler) { (RegisterHandler(std::make_shared<decltype(handler)>()), ...); },
             PacketHandlerTypes{});
}

bool NetworkChannelHelper::RegisterPacketType(int id, const std::string& name,
                                              std::function<std::shared_ptr<SCPacketBase>()> make) {
  const auto [found, added] = m_PacketTypes.try_emplace(id, PacketTypeEntry{name, std::move(make)});
  if (!added) {
    core::Log::Warning("Already exist packet type '{0}', check '{1}' or '{2}'?.", id, found->second.name,
                       name);
  }
  return added;
}

void NetworkChannelHelper::RegisterHandler(std::shared_ptr<PacketHandlerBase> handler) {
  if (handler) m_Handlers.push_back(std::move(handler));
}

void NetworkChannelHelper::Initialize(framework::NetworkChannel& channel) {
  for (const std::shared_ptr<PacketHandlerBase>& handler : m_Handlers) {
    channel.RegisterHandler(handler->Id(), [handler, &channel](const framework::Packet& packet) {
      handler->Handle(channel, packet);
    });
  }
  const engine::Handle<framework::NetworkChannel> self(channel);
  auto& events = framework::Events();
  m_OnError = events.Subscribe<framework::NetworkError>([self](const framework::NetworkError& e) {
    if (!self || !(e.channel == self)) return;
    core::Log::Warning("Network channel '{0}' error, error message is '{1}'.", self->Name(), e.errorMessage);
    self->Close();
  });
  m_OnHeartBeatMissed =
      events.Subscribe<framework::NetworkHeartBeatMissed>([self](const framework::NetworkHeartBeatMissed& e) {
        if (!self || !(e.channel == self) || e.missCount <= 1) return;
        core::Log::Warning("Network channel '{0}' missed heartbeat {1} times.", self->Name(), e.missCount);
        self->Close();
      });
}

void NetworkChannelHelper::PrepareForConnecting(framework::NetworkChannel& channel) {
  channel.SetBufferSizes(kBufferBytes, kBufferBytes);
}

void NetworkChannelHelper::SendHeartBeat(framework::NetworkChannel& channel) {
  channel.Send(CSHeartBeat());
}

std::string NetworkChannelHelper::Serialize(const framework::Packet& packet) {
  const auto* ours = dynamic_cast<const PacketBase*>(&packet);
  if (!ours || ours->GetPacketType() != PacketType::ClientToServer) {
    throw std::invalid_argument(core::Format("Packet '{0}' is not a packet the game sends.", packet.Id()));
  }
  std::string body;
  protozero::pbf_writer writer(body);
  ours->Write(writer);
  if (packet.Id() <= 0 || packet.Id() > kMaxPacketLength || body.size() > kMaxPacketLength) {
    throw std::invalid_argument(core::Format("Packet '{0}' does not fit its header.", packet.Id()));
  }
  std::string out;
  WriteWord(out, static_cast<std::uint32_t>(packet.Id()) | static_cast<std::uint32_t>(body.size()) << 16);
  return out + body;
}

SCPacketHeader NetworkChannelHelper::ReadHeader(std::string_view header) const {
  const std::uint32_t word = ReadWord(header);
  SCPacketHeader read;
  read.Id = static_cast<int>(word & 0xFFFF);
  read.PacketLength = static_cast<int>(word >> 16);
  read.m_Known = m_PacketTypes.contains(read.Id);
  return read;
}

std::optional<std::size_t> NetworkChannelHelper::BodyLength(std::string_view header) {
  const SCPacketHeader read = ReadHeader(header);
  if (!read.IsValid()) return std::nullopt;
  return static_cast<std::size_t>(read.PacketLength);
}

std::shared_ptr<framework::Packet> NetworkChannelHelper::Deserialize(std::string_view header,
                                                                     std::string_view body) {
  const SCPacketHeader read = ReadHeader(header);
  const auto type = m_PacketTypes.find(read.Id);
  if (type == m_PacketTypes.end()) return nullptr;
  std::shared_ptr<SCPacketBase> packet = type->second.make();
  protozero::pbf_reader reader(body.data(), body.size());
  packet->Read(reader);
  return packet;
}

}  // namespace app::boot::network
