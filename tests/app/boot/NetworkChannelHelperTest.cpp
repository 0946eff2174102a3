#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/boot/IOUtility.h"
#include "app/boot/network/HeartBeat.h"
#include "app/boot/network/NetworkChannelHelper.h"
#include "core/Log.h"
#include "tests/support/TempDir.h"

namespace app::boot::network {
namespace {

using ::testing::ElementsAre;

/// A server packet with one field, as a game feature would add one.
class SCGreeting final : public SCPacketBase {
 public:
  static constexpr int kId = 300;
  int Id() const override { return kId; }
  void Read(protozero::pbf_reader& reader) override {
    while (reader.next(1)) text = reader.get_string();
  }
  std::string text;
};

class SCOtherGreeting final : public SCPacketBase {
 public:
  static constexpr int kId = SCGreeting::kId;
  int Id() const override { return kId; }
};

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
  protozero::pbf_writer(body).add_string(1, "hello");
  const std::string header = Header(SCGreeting::kId, static_cast<int>(body.size()));
  EXPECT_EQ(helper.BodyLength(header), body.size());
  const auto packet = std::dynamic_pointer_cast<SCGreeting>(helper.Deserialize(header, body));
  ASSERT_NE(packet, nullptr);
  EXPECT_EQ(packet->text, "hello");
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
  EXPECT_FALSE(helper.RegisterPacketType<SCOtherGreeting>());
  core::Log::SetListener({});
  EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr(
                            "Already exist packet type '300', check 'SCGreeting' or 'SCOtherGreeting'?.")));
  // The first type stays.
  EXPECT_NE(std::dynamic_pointer_cast<SCGreeting>(helper.Deserialize(Header(SCGreeting::kId, 0), "")),
            nullptr);
}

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
