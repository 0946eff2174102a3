#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/File.h"
#include "core/Json.h"
#include "core/Version.h"
#include "tests/backend/Http.h"
#include "tests/support/TempDir.h"

namespace backend {
namespace {

using ::testing::ElementsAre;

constexpr std::int64_t kMoment = 1767225600;  // 2026-01-01 00:00 UTC

/// The body that the client's version check posts.
const std::string kRequest =
    R"({"public":{"version":"1.0.0","lang":"pt","sig":"","channel":"GooglePlay","system_model":"","system_os":"Linux",)"
    R"("system_version":"","app_version":"","system_supported_abis":"","network_type":"","device_brand_name":"",)"
    R"("package_name":"","android_id":""},"params":{}})";

std::vector<std::string> Names(const core::Json& object) {
  std::vector<std::string> names;
  for (const auto& member : object.Members()) names.push_back(member.name);
  return names;
}

class VersionCheckTest : public ::testing::Test {
 protected:
  VersionCheckTest() {
    core::WriteFileAtomically(
        folder / "version.json",
        R"({"InternalResourceVersion":7,"VersionListLength":5213,"VersionListHashCode":-12,)"
        R"("VersionListCompressedLength":1190,"VersionListCompressedHashCode":99})");
    server.SetTime(kMoment);
  }

  core::Json Check(const std::string& body = kRequest) {
    const tests::Fetched fetched = tests::Post(server.Address() + "/version/check", body);
    EXPECT_EQ(fetched.status, 200) << fetched.error;
    EXPECT_EQ(fetched.contentType, "application/json");
    return core::Json::Parse(fetched.body);
  }

  tests::TempDir folder;
  LocalBackend server{{.resourceFolder = folder.Path()}};
};

TEST_F(VersionCheckTest, AnnouncesTheResourceFolderAndNoUpdateOfTheApp) {
  const core::Json reply = Check();
  EXPECT_THAT(Names(reply), ElementsAre("code", "data", "msg", "time"));
  EXPECT_EQ(reply["code"].AsInt(), 0);
  EXPECT_EQ(reply["msg"].AsString(), "");
  EXPECT_EQ(reply["time"].AsInt64(), kMoment);

  const core::Json& hot = reply["data"]["hot_update"];
  EXPECT_THAT(Names(hot), ElementsAre("LatestGameVersion", "InternalGameVersion", "InternalResourceVersion",
                                      "UpdatePrefixUri", "VersionListLength", "VersionListHashCode",
                                      "VersionListCompressedLength", "VersionListCompressedHashCode"));
  EXPECT_EQ(hot["LatestGameVersion"].AsString(), core::AppVersion());
  EXPECT_EQ(hot["InternalResourceVersion"].AsInt(), 7);
  EXPECT_EQ(hot["UpdatePrefixUri"].AsString(), server.Address() + "/resources/");
  EXPECT_EQ(hot["VersionListLength"].AsInt(), 5213);
  EXPECT_EQ(hot["VersionListHashCode"].AsInt(), -12);
  EXPECT_EQ(hot["VersionListCompressedLength"].AsInt(), 1190);
  EXPECT_EQ(hot["VersionListCompressedHashCode"].AsInt(), 99);

  const core::Json& app = reply["data"]["version_update"];
  EXPECT_THAT(Names(app), ElementsAre("content", "download_url", "effective_time", "img", "register_channel",
                                      "types", "version_no"));
  EXPECT_EQ(app["types"].AsInt(), 0);
  EXPECT_EQ(app["download_url"].AsString(), "");

  const auto requests = server.Requests("version/check");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].headers.at("content-type"), "application/json");
  EXPECT_EQ(requests[0].Params(), core::Json::Object());
  EXPECT_EQ(core::Json::Parse(requests[0].reply), reply);
}

TEST_F(VersionCheckTest, ForcesTheUpdateOnOffer) {
  server.OfferAppUpdate(1, "A new version is out.", "https://example.test/goldlink");
  const core::Json reply = Check();
  const core::Json& app = reply["data"]["version_update"];
  EXPECT_EQ(app["types"].AsInt(), 1);
  EXPECT_EQ(app["content"].AsString(), "A new version is out.");
  EXPECT_EQ(app["download_url"].AsString(), "https://example.test/goldlink");
}

TEST_F(VersionCheckTest, ARepackedFolderIsAnnouncedAtOnce) {
  core::WriteFileAtomically(folder / "version.json", R"({"InternalResourceVersion":8})");
  const core::Json reply = Check();
  const core::Json& hot = reply["data"]["hot_update"];
  EXPECT_EQ(hot["InternalResourceVersion"].AsInt(), 8);
  EXPECT_EQ(hot["VersionListLength"].AsInt(), 0);
}

TEST_F(VersionCheckTest, WithoutAnAnnouncementTheResourceVersionIsZero) {
  LocalBackend bare;
  const core::Json reply = core::Json::Parse(tests::Post(bare.Address() + "/version/check", kRequest).body);
  EXPECT_EQ(reply["code"].AsInt(), 0);
  EXPECT_EQ(reply["data"]["hot_update"]["InternalResourceVersion"].AsInt(), 0);
  EXPECT_EQ(reply["data"]["hot_update"]["VersionListHashCode"].AsInt(), 0);
}

TEST_F(VersionCheckTest, RefusesAnUnreadableBodyAndOtherMethods) {
  for (const std::string body : {"", "not json", "[1]", R"({"params":{}})", R"({"public":{},"params":3})"}) {
    const core::Json reply = Check(body);
    EXPECT_NE(reply["code"].AsInt(), 0) << body;
    EXPECT_TRUE(reply["data"].IsNull()) << body;
    EXPECT_FALSE(reply["msg"].AsString().empty()) << body;
  }
  EXPECT_EQ(tests::Fetch(server.Address() + "/version/check").status, 405);
  EXPECT_EQ(tests::Post(server.Address() + "/version/other", kRequest).status, 404);
}

}  // namespace
}  // namespace backend
