// A TCP connection that carries packets. It never blocks and has no thread: it is polled once a frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "framework/network/Packet.h"

namespace framework {

class NetworkChannel final : public engine::Trackable {
 public:
  using PacketHandler = std::function<void(const Packet&)>;

  /// Use NetworkComponent::CreateChannel.
  NetworkChannel(std::string name, std::unique_ptr<PacketProtocol> protocol);
  ~NetworkChannel();

  const std::string& Name() const { return m_Name; }
  bool IsConnected() const { return m_Connected; }

  /// Replaces the handler of that packet id. A packet without a handler is dropped.
  void RegisterHandler(int packetId, PacketHandler handler);
  /// In bytes; takes effect at the next Connect.
  void SetBufferSizes(int sendBytes, int receiveBytes);
  /// A heartbeat is sent after so many real seconds without an incoming packet; 0 for none.
  void SetHeartBeatInterval(float seconds) { m_HeartBeatInterval = seconds; }

  /// `ipAddress` is numeric, of version 4 or 6. NetworkConnected or NetworkError follows in a later frame.
  void Connect(const std::string& ipAddress, int port);
  /// Goes out with the next frames; while connecting, once connected. An error when there is no connection.
  void Send(const Packet& packet);
  /// NetworkClosed follows when it was connected.
  void Close() { Shut(true); }

 private:
  friend class NetworkComponent;

  void Step(float realElapseSeconds);
  void OpenSocket(const std::string& ipAddress, int port);
  void FinishConnecting();
  /// Closes the socket; NetworkClosed follows when it was connected and `report` is set.
  void Shut(bool report);
  void Flush();
  void Receive();
  void DeliverPackets();
  void Beat(float realElapseSeconds);
  void Attempt(const std::function<void()>& operation);

  std::string m_Name;
  std::unique_ptr<PacketProtocol> m_Protocol;
  std::map<int, PacketHandler> m_Handlers;
  int m_Socket = -1;
  bool m_Connecting = false;
  bool m_Connected = false;
  int m_SendBufferBytes = 0;
  int m_ReceiveBufferBytes = 0;
  std::string m_Outgoing;
  std::string m_Incoming;
  float m_HeartBeatInterval = 30;
  float m_SilentSeconds = 0;
  int m_UnansweredBeats = 0;
};

}  // namespace framework
