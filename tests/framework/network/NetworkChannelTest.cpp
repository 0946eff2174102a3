/*
 * Drives a network channel against a real TCP listener on loopback, with the test's own thread
 * playing both ends. A small text protocol frames the packets, and the fixture turns handled
 * packets and channel events into lines of one list. A test acts on the peer or the channel, steps
 * frames so that the channel can work, and then compares the list. The connect has to be under way
 * before the peer accepts, because accept blocks the thread that would otherwise start it.
 */
#include <cerrno>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/scene/SceneObject.h"
#include "framework/base/BaseComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/network/NetworkComponent.h"
#include "framework/network/NetworkEvents.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A packet of text. On the wire: the id and the body's length, two bytes each, high byte first.
class TextPacket final : public Packet {
 public:
  TextPacket() = default;
  TextPacket(int id, std::string text) : m_Id(id), text(std::move(text)) {}
  int Id() const override { return m_Id; }
  void Clear() override { text.clear(); }

  int m_Id = 0;
  std::string text;
};

// Builds the expected bytes by hand: Wire(7, "hello") is 0, 7, 0, 5 and then the five letters,
// nine bytes in all. The length field has 16 bits, so a text may have at most 65535 bytes.
std::string Wire(int id, const std::string& text) {
  const auto length = text.size();
  return std::string{static_cast<char>(id >> 8), static_cast<char>(id & 0xFF), static_cast<char>(length >> 8),
                     static_cast<char>(length & 0xFF)} +
         text;
}

class TextProtocol final : public PacketProtocol {
 public:
  static constexpr int kHeartBeat = 1;

  void SendHeartBeat(NetworkChannel& channel) override { channel.Send(TextPacket(kHeartBeat, "beat")); }
  std::string Serialize(const Packet& packet) override {
    return Wire(packet.Id(), static_cast<const TextPacket&>(packet).text);
  }
  std::size_t HeaderLength() const override { return 4; }
  std::optional<std::size_t> BodyLength(std::string_view header) override {
    // A plain char may be signed, and a byte such as 0xFF would then spread its sign over the
    // whole result when shifted and joined.
    const auto byte = [&](int i) { return static_cast<unsigned char>(header[i]); };
    // Id 0 stands for a broken header here. The empty result is what makes the channel report an
    // invalid header and close.
    if ((byte(0) << 8 | byte(1)) == 0) return std::nullopt;
    return byte(2) << 8 | byte(3);
  }
  std::shared_ptr<Packet> Deserialize(std::string_view header, std::string_view body) override {
    const int id = static_cast<unsigned char>(header[0]) << 8 | static_cast<unsigned char>(header[1]);
    return std::make_shared<TextPacket>(id, std::string(body));
  }
};

/// The other end, driven by the test itself on loopback: what one side sends is at the other at once.
class Peer {
 public:
  Peer() {
    m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system pick a free port, so parallel runs do not collide. getsockname then
    // writes the chosen one back into address, from where it is kept in port.
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    if (m_Listener < 0 || bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(m_Listener, 4) != 0 ||
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::system_error(errno, std::generic_category(), "The test's listener cannot be opened");
    port = ntohs(address.sin_port);
  }
  ~Peer() {
    Hang();
    close(m_Listener);
  }

  void Accept() { m_Connection = accept(m_Listener, nullptr, nullptr); }
  void Write(const std::string& bytes) {
    ASSERT_EQ(send(m_Connection, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
  }
  std::string Read(std::size_t length) {
    std::string bytes(length, '\0');
    std::size_t got = 0;
    // TCP may hand over fewer bytes than asked for, so the loop goes on until the length is
    // reached. If the connection ends or fails first, the shorter text is returned and the
    // comparison in the test fails.
    while (got < length) {
      const ssize_t part = recv(m_Connection, bytes.data() + got, length - got, 0);
      if (part <= 0) break;
      got += static_cast<std::size_t>(part);
    }
    return bytes.substr(0, got);
  }
  void Hang() {
    if (m_Connection >= 0) close(m_Connection);
    // Marks the connection as gone, so that the destructor's own Hang does not close the same
    // descriptor number again, which might by then belong to something else.
    m_Connection = -1;
  }

  int port = 0;

 private:
  int m_Listener = -1;
  int m_Connection = -1;
};

class NetworkChannelTest : public FrameworkTest {
 protected:
  NetworkChannelTest() {
    engine::SceneObject& object = world.Create("Framework");
    object.Add<BaseComponent>();
    object.Add<EventComponent>();
    network = &object.Add<NetworkComponent>();
    channel = &network->CreateChannel("game", std::make_unique<TextProtocol>());
    channel->SetHeartBeatInterval(0);
    channel->RegisterHandler(
        7, [this](const Packet& p) { notes.push_back(static_cast<const TextPacket&>(p).text); });
    listening.Hold(Events().Subscribe<NetworkConnected>([this] { notes.emplace_back("connected"); }));
    listening.Hold(Events().Subscribe<NetworkClosed>([this] { notes.emplace_back("closed"); }));
    listening.Hold(Events().Subscribe<NetworkError>(
        [this](const NetworkError& e) { notes.push_back("error: " + e.errorMessage); }));
    listening.Hold(Events().Subscribe<NetworkHeartBeatMissed>([this](const NetworkHeartBeatMissed& e) {
      notes.push_back("missed " + std::to_string(e.missCount));
    }));
  }

  /// Connects to the peer, and lets the connection be reported.
  void Connect() {
    channel->Connect("127.0.0.1", peer.port);
    peer.Accept();
    StepFrames(2);
    ASSERT_THAT(notes, ElementsAre("connected"));
    notes.clear();
  }

  Peer peer;
  NetworkComponent* network = nullptr;
  NetworkChannel* channel = nullptr;
  std::vector<std::string> notes;
  // Declared after notes and so destroyed before it: the subscriptions, whose callbacks write to
  // that list, end while it still exists.
  engine::Lifetime listening;
};

TEST_F(NetworkChannelTest, CarriesPacketsBothWaysWhateverPiecesTheyArriveIn) {
  Connect();
  channel->Send(TextPacket(7, "hello"));
  StepFrames();
  EXPECT_EQ(peer.Read(9), Wire(7, "hello"));

  const std::string third = Wire(7, "three");
  // "three" takes nine bytes on the wire, and the first six are its header and "th". The channel
  // has to keep that piece until "ree" follows in the next write. The packet with id 9 has no
  // handler and is passed over without disturbing the one behind it.
  peer.Write(Wire(7, "one") + Wire(9, "unhandled") + Wire(7, "two") + third.substr(0, 6));
  StepFrames();
  EXPECT_THAT(notes, ElementsAre("one", "two"));
  peer.Write(third.substr(6));
  StepFrames();
  EXPECT_THAT(notes, ElementsAre("one", "two", "three"));

  notes.clear();
  peer.Hang();
  StepFrames(2);
  EXPECT_THAT(notes, ElementsAre("error: The connection was closed by the other side.", "closed"));
  EXPECT_FALSE(channel->IsConnected());
}

TEST_F(NetworkChannelTest, BeatsWhileNothingArrivesAndCountsTheBeatsThatWentUnanswered) {
  channel->SetHeartBeatInterval(0.5f);
  Connect();
  // One interval passes, so one beat goes out: four header bytes and "beat". It has no earlier
  // beat to be late for, so no miss is noted. The next full second sends two more, and each finds
  // its predecessor unanswered, giving counts 1 and 2.
  Step(0.5);
  EXPECT_EQ(peer.Read(8), Wire(TextProtocol::kHeartBeat, "beat"));
  EXPECT_THAT(notes, IsEmpty());
  Step(1);
  EXPECT_THAT(notes, ElementsAre("missed 1", "missed 2"));

  notes.clear();
  peer.Write(Wire(7, "pong"));
  Step(0.75);  // the packet restarts the count; one beat goes out without a miss
  EXPECT_THAT(notes, ElementsAre("pong"));
}

TEST_F(NetworkChannelTest, ReportsWhatGoesWrongAndClosesTheChannel) {
  Connect();
  peer.Write(Wire(0, "x"));
  StepFrames(2);
  EXPECT_THAT(notes, ElementsAre("error: A packet header is not valid.", "closed"));

  notes.clear();
  const int port = Peer().port;  // nothing listens there any more
  channel->Connect("127.0.0.1", port);
  StepFrames(2);
  channel->Connect("localhost", 80);
  StepFrames(2);
  // An attempt that fails before it is connected notes an error but no "closed", so two attempts
  // make two entries.
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_THAT(notes[0], HasSubstr("refused"));
  EXPECT_THAT(notes[1], HasSubstr("not a numeric address"));
  EXPECT_THROW(channel->Send(TextPacket(7, "nowhere")), std::logic_error);
  EXPECT_THROW(network->CreateChannel("game", std::make_unique<TextProtocol>()), std::invalid_argument);
}

}  // namespace
}  // namespace framework
