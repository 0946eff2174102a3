/*
 * Checks how game packets become bytes and back, how a channel reacts to a silent server, and how
 * a text file is saved. The first tests call the helper directly and compare its output with a
 * header built by hand. The channel test then gives the same helper to a real channel, which
 * connects over loopback to a small blocking server driven from the same thread. The order of
 * calls therefore matters: the client has to connect or send before the server waits for it.
 */
#include <cerrno>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/boot/IOUtility.h"
#include "app/boot/network/HeartBeat.h"
#include "app/boot/network/NetworkChannelHelper.h"
#include "core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/base/BaseComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/network/NetworkComponent.h"
#include "framework/network/NetworkEvents.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/support/TempDir.h"

namespace app::boot::network {
namespace {

using ::testing::ElementsAre;

/// A server packet with one field, as a game feature would add one.
class SCGreeting final : public SCPacketBase {
 public:
  // The id shares a 32-bit header word with the body length and has to fit in its lower 16 bits.
  static constexpr int kId = 300;
  int Id() const override { return kId; }
  // Asks the reader for field 1 alone, so other fields are skipped. An empty body leaves the text
  // empty, and if the field is repeated the last value stays.
  void Read(protozero::pbf_reader& reader) override {
    while (reader.next(1)) text = reader.get_string();
  }
  std::string text;
};

// Takes the id of SCGreeting on purpose, to provoke the clash.
class SCOtherGreeting final : public SCPacketBase {
 public:
  static constexpr int kId = SCGreeting::kId;
  int Id() const override { return kId; }
};

// Builds the expected header independently of the helper: the id in the lower half, the length in
// the upper half, lowest byte first. Id 300 (0x012C) with a body of 7 bytes gives 2C 01 07 00.
std::string Header(int id, int length) {
  const unsigned word = static_cast<unsigned>(id) | static_cast<unsigned>(length) << 16;
  return {static_cast<char>(word & 0xFF), static_cast<char>(word >> 8 & 0xFF),
          static_cast<char>(word >> 16 & 0xFF), static_cast<char>(word >> 24 & 0xFF)};
}

TEST(NetworkChannelHelperTest, PacketsTravelAsAHeaderWordAndAProtocolBufferBody) {
  NetworkChannelHelper helper;
  // The game's heartbeat has no fields: its header alone.
  EXPECT_EQ(helper.Serialize(CSHeartBeat()), Header(CSHeartBeat::kId, 0));
  ASSERT_TRUE(helper.RegisterPacketType<SCGreeting>());

  std::string body;
  // The body is one tag byte, one length byte and the five letters, 7 bytes in all. The header has
  // to be built after it, since it carries that size.
  protozero::pbf_writer(body).add_string(1, "hello");
  const std::string header = Header(SCGreeting::kId, static_cast<int>(body.size()));
  EXPECT_EQ(helper.BodyLength(header), body.size());
  const auto packet = std::dynamic_pointer_cast<SCGreeting>(helper.Deserialize(header, body));
  ASSERT_NE(packet, nullptr);
  EXPECT_EQ(packet->text, "hello");
  // The heartbeat was not registered by this test, so the helper must know that type by itself. A
  // body of zero length is valid and still yields a packet.
  EXPECT_NE(std::dynamic_pointer_cast<SCHeartBeat>(helper.Deserialize(Header(SCHeartBeat::kId, 0), "")),
            nullptr);

  // A header of an id the channel does not know, or of id 0, is invalid: the channel reports an error.
  EXPECT_EQ(helper.BodyLength(Header(7, 0)), std::nullopt);
  EXPECT_EQ(helper.BodyLength(Header(0, 0)), std::nullopt);
  // Only what the game sends goes out.
  EXPECT_THROW(helper.Serialize(SCHeartBeat()), std::invalid_argument);
}

TEST(NetworkChannelHelperTest, ASecondTypeOfOneIdIsRefusedWithBothNames) {
  std::vector<std::string> warnings;
  core::Log::SetListener([&](core::LogLevel level, std::string_view line) {
    if (level == core::LogLevel::Warning) warnings.emplace_back(line);
  });
  NetworkChannelHelper helper;
  EXPECT_TRUE(helper.RegisterPacketType<SCGreeting>());
  // A refusal is a false result and a warning, not an exception, and it must leave the existing
  // registration untouched.
  EXPECT_FALSE(helper.RegisterPacketType<SCOtherGreeting>());
  core::Log::SetListener({});
  EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr(
                            "Already exist packet type '300', check 'SCGreeting' or 'SCOtherGreeting'?.")));
  // The first type stays.
  EXPECT_NE(std::dynamic_pointer_cast<SCGreeting>(helper.Deserialize(Header(SCGreeting::kId, 0), "")),
            nullptr);
}

/// A server on loopback that takes the connection and answers only when told to.
class QuietServer {
 public:
  // Binding to port 0 lets the system pick a free port, so parallel runs do not collide.
  // getsockname then reads the chosen port back, and it is kept in host byte order for Connect.
  QuietServer() {
    m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    if (bind(m_Listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(m_Listener, 1) != 0 ||
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::system_error(errno, std::generic_category(), "the quiet server cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
  }
  ~QuietServer() {
    if (m_Connection >= 0) close(m_Connection);
    close(m_Listener);
  }
  // Blocks until a client has connected, so Connect must have been called before it on this same
  // thread.
  void Accept() { m_Connection = accept(m_Listener, nullptr, nullptr); }
  std::string Read(std::size_t length) {
    std::string bytes(length, '\0');
    // Waits until all the requested bytes are there. If the connection ends or fails first, the
    // result is shorter or empty, and the comparison in the test then fails.
    const ssize_t got = recv(m_Connection, bytes.data(), length, MSG_WAITALL);
    return bytes.substr(0, got > 0 ? static_cast<std::size_t>(got) : 0);
  }
  void Write(const std::string& bytes) { send(m_Connection, bytes.data(), bytes.size(), 0); }

  int port = 0;

 private:
  int m_Listener = -1;
  int m_Connection = -1;
};

class NetworkChannelHelperChannelTest : public framework::FrameworkTest {
 protected:
  NetworkChannelHelperChannelTest() {
    engine::SceneObject& object = world.Create("Framework");
    object.Add<framework::BaseComponent>();
    object.Add<framework::EventComponent>();
    // The channel takes ownership of the helper, while the fixture merely keeps a pointer to the
    // channel.
    channel = &object.Add<framework::NetworkComponent>().CreateChannel(
        "game", std::make_unique<NetworkChannelHelper>());
    // The steps in the test below are measured against this interval of half a second.
    channel->SetHeartBeatInterval(0.5f);
    closed = framework::Events().Subscribe<framework::NetworkClosed>([this] { ++closings; });
  }

  QuietServer server;
  framework::NetworkChannel* channel = nullptr;
  engine::Subscription closed;
  int closings = 0;
};

TEST_F(NetworkChannelHelperChannelTest, TheGameBeatsAndGivesUpOnAServerThatMissesTwoBeats) {
  channel->Connect("127.0.0.1", server.port);
  server.Accept();
  StepFrames(2);
  ASSERT_TRUE(channel->IsConnected());

  Step(0.5);
  EXPECT_EQ(server.Read(4), Header(CSHeartBeat::kId, 0));
  // The server's answer restarts the count, so one miss in a row is forgiven.
  server.Write(Header(SCHeartBeat::kId, 0));
  // Two beats fall into these 1.1 s. When the second is due the first is still unanswered, which
  // counts as one miss, and the channel stays open.
  Step(1.1);
  EXPECT_TRUE(channel->IsConnected());
  EXPECT_EQ(closings, 0);
  // Silence from here on: the second beat that goes unanswered closes the channel.
  Step(1);
  EXPECT_FALSE(channel->IsConnected());
  EXPECT_EQ(closings, 1);
  EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("missed heartbeat 2 times")));
}

// Two nested folders are missing at first, so the first save has to create both; the second save
// must replace the text and not append to it. The accented letters and the binary read make a
// leading mark or a different encoding show up as a mismatch.
TEST(IOUtilityTest, WritesTheTextWithoutAMarkIntoAFolderItMakes) {
  const tests::TempDir dir;
  const std::string folder = dir / "a/b";
  IOUtility::SaveFileSafe(folder, "note.txt", "first");
  IOUtility::SaveFileSafe(folder, "note.txt", "ação");
  std::ifstream in(folder + "/note.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "ação");
}

}  // namespace
}  // namespace app::boot::network
