/*
 * Drives one non-blocking TCP socket from Step, which finishes a pending connect, sends what is
 * queued, reads what has arrived, hands complete packets to their handlers and then minds the
 * heartbeat. Send only appends to m_Outgoing and Receive only to m_Incoming, so the parts of a
 * step meet in these two buffers. Connect and Step run inside Attempt, which turns an exception
 * into a NetworkError and a closed socket. Shut is the one way back to the idle state, and Connect
 * begins with it.
 */
#include "framework/network/NetworkChannel.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/task/Guarded.h"
#include "framework/event/EventComponent.h"
#include "framework/network/NetworkEvents.h"

namespace framework {
namespace {

constexpr std::size_t kReadChunk = 16384;

[[noreturn]] void ThrowErrno(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// Fills in the sender before the event is fired; the caller sets any other fields first.
template <class T>
void Report(NetworkChannel& channel, std::shared_ptr<T> event) {
  event->channel = channel;
  Events().Fire(&channel, std::move(event));
}

}  // namespace

NetworkChannel::NetworkChannel(std::string name, std::unique_ptr<PacketProtocol> protocol)
    : m_Name(std::move(name)), m_Protocol(std::move(protocol)) {}

// Shuts without a report, so that no NetworkClosed is fired for a channel that is being destroyed.
NetworkChannel::~NetworkChannel() {
  Shut(false);
}

void NetworkChannel::RegisterHandler(int packetId, PacketHandler handler) {
  m_Handlers[packetId] = std::move(handler);
}

void NetworkChannel::SetBufferSizes(int sendBytes, int receiveBytes) {
  m_SendBufferBytes = sendBytes;
  m_ReceiveBufferBytes = receiveBytes;
}

void NetworkChannel::Connect(const std::string& ipAddress, int port) {
  // Drops the previous connection with its buffers and counters; NetworkClosed is fired for it if
  // it was established.
  Shut(true);
  Attempt([&] {
    m_Protocol->PrepareForConnecting(*this);
    OpenSocket(ipAddress, port);
  });
}

void NetworkChannel::OpenSocket(const std::string& ipAddress, int port) {
  sockaddr_storage address{};
  socklen_t length = 0;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
  // Checked before the casts to 16 bits below, which would turn 65537 into port 1.
  if (port <= 0 || port > 65535) throw std::invalid_argument(fmt::format("The port {0} is not valid.", port));
  // inet_pton answers 1 just for a numeric address of the given family, so a host name falls
  // through both attempts and throws.
  if (inet_pton(AF_INET, ipAddress.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<std::uint16_t>(port));
    length = sizeof(sockaddr_in);
  } else if (inet_pton(AF_INET6, ipAddress.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<std::uint16_t>(port));
    length = sizeof(sockaddr_in6);
  } else {
    throw std::invalid_argument(fmt::format("'{0}' is not a numeric address.", ipAddress));
  }

  m_Socket = socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (m_Socket < 0) ThrowErrno("socket");
  const int one = 1;
  setsockopt(m_Socket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
  // Buffer sizes are set before connect because TCP agrees on window scaling during the handshake.
  // A size of 0 leaves the system's default.
  if (m_SendBufferBytes > 0) setsockopt(m_Socket, SOL_SOCKET, SO_SNDBUF, &m_SendBufferBytes, sizeof(int));
  if (m_ReceiveBufferBytes > 0)
    setsockopt(m_Socket, SOL_SOCKET, SO_RCVBUF, &m_ReceiveBufferBytes, sizeof(int));
  // A non-blocking connect normally answers EINPROGRESS. Even when it succeeds at once, the
  // channel stays in m_Connecting until the next Step, so NetworkConnected has a single origin in
  // FinishConnecting.
  if (connect(m_Socket, reinterpret_cast<const sockaddr*>(&address), length) != 0 && errno != EINPROGRESS) {
    ThrowErrno("connect");
  }
  m_Connecting = true;
}

void NetworkChannel::Send(const Packet& packet) {
  if (!m_Connecting && !m_Connected) {
    throw std::logic_error(fmt::format("The network channel '{0}' is not connected.", m_Name));
  }
  // Nothing touches the socket here. Packets queued while connecting wait in order, since Step
  // reaches Flush only once m_Connected is set.
  m_Outgoing += m_Protocol->Serialize(packet);
}

// May be called in any state, also twice: the socket becomes -1 and the exchange clears
// m_Connected, so a second call closes and reports nothing. Bytes still queued in m_Outgoing are
// discarded, not sent.
void NetworkChannel::Shut(bool report) {
  if (m_Socket >= 0) close(m_Socket);
  m_Socket = -1;
  const bool wasConnected = std::exchange(m_Connected, false);
  m_Connecting = false;
  m_Outgoing.clear();
  m_Incoming.clear();
  m_SilentSeconds = 0;
  m_UnansweredBeats = 0;
  if (wasConnected && report) Report(*this, NetworkClosed::Create());
}

void NetworkChannel::Attempt(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const std::exception& error) {
    // The error is fired before Shut, so NetworkError precedes the NetworkClosed of the same
    // failure. A failure while still connecting yields the error alone.
    auto event = NetworkError::Create();
    event->errorMessage = error.what();
    Report(*this, std::move(event));
    Shut(true);
  }
}

void NetworkChannel::Step(float realElapseSeconds) {
  if (m_Socket < 0) return;
  Attempt([&] {
    if (m_Connecting) FinishConnecting();
    // The connect may still be pending after FinishConnecting; sending and reading must wait for
    // it.
    if (!m_Connected) return;
    Flush();
    Receive();
    DeliverPackets();
    // A handler run by DeliverPackets may have closed the channel, and a closed one must not send
    // a heartbeat.
    if (m_Connected) Beat(realElapseSeconds);
  });
}

void NetworkChannel::FinishConnecting() {
  pollfd ready{.fd = m_Socket, .events = POLLOUT, .revents = 0};
  // The timeout of 0 makes poll return at once; no events means that the attempt is still under
  // way and the next Step asks again.
  if (poll(&ready, 1, 0) < 0) ThrowErrno("poll");
  if (ready.revents == 0) return;
  int error = 0;
  socklen_t length = sizeof(error);
  // A failed connect also wakes poll, so SO_ERROR decides between success and failure.
  if (getsockopt(m_Socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0) ThrowErrno("getsockopt");
  if (error != 0) throw std::system_error(error, std::generic_category(), "connect");
  m_Connecting = false;
  m_Connected = true;
  Report(*this, NetworkConnected::Create());
}

void NetworkChannel::Flush() {
  while (!m_Outgoing.empty()) {
    // MSG_NOSIGNAL makes a broken connection an EPIPE error here instead of a SIGPIPE that would
    // end the process.
    const ssize_t sent = send(m_Socket, m_Outgoing.data(), m_Outgoing.size(), MSG_NOSIGNAL);
    if (sent < 0) {
      // The kernel's send buffer is full; the rest stays queued for the next Step.
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      if (errno == EINTR) continue;
      ThrowErrno("send");
    }
    // send may take just a part: of 10000 queued bytes it may accept 4096, and the loop goes on
    // with the remaining 5904.
    m_Outgoing.erase(0, static_cast<std::size_t>(sent));
  }
}

// Reads until the socket has nothing more, so one call may append many chunks, and packets need
// not line up with them.
void NetworkChannel::Receive() {
  char chunk[kReadChunk];
  for (;;) {
    const ssize_t received = recv(m_Socket, chunk, sizeof(chunk), 0);
    if (received > 0) {
      m_Incoming.append(chunk, static_cast<std::size_t>(received));
      continue;
    }
    if (received == 0) throw std::runtime_error("The connection was closed by the other side.");
    if (errno == EAGAIN || errno == EWOULDBLOCK) return;
    if (errno == EINTR) continue;
    ThrowErrno("recv");
  }
}

void NetworkChannel::DeliverPackets() {
  const std::size_t headerLength = m_Protocol->HeaderLength();
  std::size_t at = 0;
  // m_Connected is tested first because a handler that closes the channel empties m_Incoming, and
  // size() - at would then wrap around.
  while (m_Connected && m_Incoming.size() - at >= headerLength) {
    const std::string_view header = std::string_view(m_Incoming).substr(at, headerLength);
    const std::optional<std::size_t> bodyLength = m_Protocol->BodyLength(header);
    if (!bodyLength) throw std::runtime_error("A packet header is not valid.");
    // With a header of 8 bytes and a body of 100, 68 buffered bytes are 40 too few: the packet
    // stays in the buffer and its header is read again next Step.
    if (m_Incoming.size() - at - headerLength < *bodyLength) break;
    // A copy, because a handler may clear m_Incoming while the packet's bytes are still in use.
    const std::string packetBytes = m_Incoming.substr(at, headerLength + *bodyLength);
    at += packetBytes.size();
    // Any complete packet counts as a sign of life, even one that is skipped or has no handler.
    m_SilentSeconds = 0;
    m_UnansweredBeats = 0;

    const std::string_view bytes(packetBytes);
    const std::shared_ptr<Packet> packet =
        m_Protocol->Deserialize(bytes.substr(0, headerLength), bytes.substr(headerLength));
    if (!packet) continue;
    const auto handler = m_Handlers.find(packet->Id());
    if (handler == m_Handlers.end()) continue;
    const PacketHandler handle = handler->second;  // the handler may replace itself
    engine::Guarded("a packet's handler", [&] { handle(*packet); });
  }
  // Delivered bytes are removed once, after the loop. After a close the buffer is already empty
  // and `at` belongs to the old connection.
  if (m_Connected) m_Incoming.erase(0, at);
}

void NetworkChannel::Beat(float realElapseSeconds) {
  if (m_HeartBeatInterval <= 0) return;
  m_SilentSeconds += realElapseSeconds;
  if (m_SilentSeconds < m_HeartBeatInterval) return;
  m_SilentSeconds = 0;
  // With an interval of 30, silence brings a first heartbeat at about 30 seconds, a missCount of 1
  // at 60 and of 2 at 90. Misses are only reported; the channel stays open.
  if (m_UnansweredBeats > 0) {
    auto event = NetworkHeartBeatMissed::Create();
    event->missCount = m_UnansweredBeats;
    Report(*this, std::move(event));
  }
  ++m_UnansweredBeats;
  m_Protocol->SendHeartBeat(*this);
}

}  // namespace framework
