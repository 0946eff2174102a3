// Owns the socket channels, by name, and polls them once a frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/FrameworkComponent.h"
#include "framework/network/NetworkChannel.h"

namespace framework {

class NetworkComponent final : public FrameworkComponent {
 public:
  NetworkComponent() : FrameworkComponent(StepOrder::Traffic) {}

  /// A taken name is an error.
  NetworkChannel& CreateChannel(const std::string& name, std::unique_ptr<PacketProtocol> protocol);
  NetworkChannel* GetChannel(std::string_view name) const;
  void DestroyChannel(std::string_view name);

 private:
  void OnStep(float elapseSeconds, float realElapseSeconds) override;
  void OnShutdown() override;

  std::map<std::string, std::shared_ptr<NetworkChannel>, std::less<>> m_Channels;
};

}  // namespace framework
