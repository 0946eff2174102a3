/*
 * Keeps the channels in a map of shared pointers and steps them each frame from a copy of that
 * map's values. Removing a channel by name closes it with a report, while a shutdown closes all of
 * them silently.
 */
#include "framework/network/NetworkComponent.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace framework {

NetworkChannel& NetworkComponent::CreateChannel(const std::string& name,
                                                std::unique_ptr<PacketProtocol> protocol) {
  if (m_Channels.contains(name)) {
    throw std::invalid_argument(fmt::format("The network channel '{0}' exists already.", name));
  }
  auto channel = std::make_shared<NetworkChannel>(name, std::move(protocol));
  // The channel is in the map before its protocol is initialized, so Initialize can already find
  // it by name. The reference stays valid until the channel is destroyed.
  NetworkChannel& made = *m_Channels.emplace(name, std::move(channel)).first->second;
  made.m_Protocol->Initialize(made);
  return made;
}

NetworkChannel* NetworkComponent::GetChannel(std::string_view name) const {
  const auto found = m_Channels.find(name);
  return found == m_Channels.end() ? nullptr : found->second.get();
}

void NetworkComponent::DestroyChannel(std::string_view name) {
  const auto found = m_Channels.find(name);
  if (found == m_Channels.end()) return;
  // Closed explicitly because the destructor shuts without firing NetworkClosed.
  found->second->Close();
  m_Channels.erase(found);
}

void NetworkComponent::OnStep(float /*elapseSeconds*/, float realElapseSeconds) {
  // A handler may destroy channels, its own included: each is kept alive through its step.
  std::vector<std::shared_ptr<NetworkChannel>> channels;
  for (const auto& [name, channel] : m_Channels) channels.push_back(channel);
  // A channel destroyed earlier in this loop has no socket left, so its Step returns at once; one
  // created here is first stepped next frame.
  for (const auto& channel : channels) channel->Step(realElapseSeconds);
}

void NetworkComponent::OnShutdown() {
  for (const auto& [name, channel] : m_Channels) channel->Shut(false);
  m_Channels.clear();
}

}  // namespace framework
