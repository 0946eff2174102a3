/*
 * Serves a small folder of compressed files over HTTP and checks what comes back and what must
 * not. The fixture writes one pack and a version list that states the pack's length and hash, both
 * packed and unpacked. Around them it places files that no request may reach: one beside the
 * folder, one in a subfolder and one whose name starts with a dot. The tests fetch through the
 * shared Get helper, except for the POST that has to be refused.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "backend/LocalBackend.h"
#include "core/Compression.h"
#include "core/Digest.h"
#include "core/File.h"
#include "core/Json.h"
#include "tests/backend/Http.h"
#include "tests/support/TempDir.h"

namespace backend {
namespace {

// Keeps the checksum's 32 bits but reads them as a signed number, so a checksum with the top bit
// set turns negative: 0xFFFFFFFF becomes -1.
int HashCode(std::string_view bytes) {
  return static_cast<int>(core::Crc32(bytes));
}

/// A folder as the packer leaves it: one pack of two assets, the version list, and version.json.
class ResourceFilesTest : public ::testing::Test {
 protected:
  // The body runs after the member initializers, so the server is given the folder's path before
  // the folder exists, and has to find files that appear later.
  ResourceFilesTest() {
    std::filesystem::create_directories(root / "served");
    const std::string first = "first asset";
    // A long run of one byte shrinks a great deal, so the two lengths in the list cannot be
    // mistaken for each other: unpacked, the content is 11 + 70000 = 70011 bytes.
    const std::string second(70000, 'x');
    content = first + second;
    packFile = core::Compress(content);
    packName = "UI.0000beef.dat";
    core::WriteFileAtomically(folder() + "/" + packName, packFile);

    list = core::Json::Object(
               {{"version", 1},
                {"packs",
                 core::Json::Array({core::Json::Object({
                     {"name", "UI"},
                     {"variant", ""},
                     {"group", "Base"},
                     {"file", core::Json::Object({{"length", static_cast<int>(content.size())},
                                                  {"hashCode", HashCode(content)},
                                                  {"compressedLength", static_cast<int>(packFile.size())},
                                                  {"compressedHashCode", HashCode(packFile)}})},
                 })})}})
               .Dump();
    listFile = core::Compress(list);
    core::WriteFileAtomically(folder() + "/VersionList.0000cafe.dat", listFile);
    // These three files really exist, so a 404 for them below means that the name was refused and
    // not that there was nothing to find.
    core::WriteFileAtomically(root / "secret.txt", "outside");
    core::WriteFileAtomically(folder() + "/sub/inner.dat", "in a subfolder");
    core::WriteFileAtomically(folder() + "/.hidden", "hidden");
  }

  std::string folder() const { return root / "served"; }

  // With `asIs` the path is sent as written. Otherwise the HTTP client may fold "/../" away
  // itself, and the server would never see it.
  tests::Fetched Get(const std::string& path, bool asIs = false) {
    return tests::Fetch(server.Address() + path, {.pathAsIs = asIs});
  }

  tests::TempDir root;
  std::string content, packFile, packName, list, listFile;
  LocalBackend server{{.resourceFolder = root / "served"}};
};

TEST_F(ResourceFilesTest, ServesThePackAndTheVersionListWhole) {
  const struct {
    std::string path;
    const std::string& file;
    const std::string& content;
  } cases[] = {{"/resources/" + packName, packFile, content},
               {"/resources/VersionList.0000cafe.dat", listFile, list}};
  for (const auto& c : cases) {
    const tests::Fetched fetched = Get(c.path);
    ASSERT_EQ(fetched.status, 200) << c.path << ' ' << fetched.error;
    EXPECT_EQ(fetched.contentType, "application/octet-stream");
    EXPECT_EQ(fetched.body.size(), c.file.size()) << c.path;
    EXPECT_EQ(HashCode(fetched.body), HashCode(c.file)) << c.path;
    // The limit of 1 << 20 is 1048576 bytes, ample for the 70011 of the pack.
    const auto unpacked = core::Decompress(fetched.body, 1 << 20);
    ASSERT_TRUE(unpacked) << c.path;
    EXPECT_EQ(HashCode(*unpacked), HashCode(c.content)) << c.path;
  }
  EXPECT_EQ(server.Requests("resources/" + packName).size(), 1u);
}

TEST_F(ResourceFilesTest, ServesNoNameThatLeavesTheFolderOrIsNotAPlainFileName) {
  // The escapes hide a dot (%2e), a slash (%2f), a backslash (%5c) and a zero byte (%00), and %zz
  // is no valid escape. Up to its zero byte, the pack's name is that of a real file, so a name cut
  // off there would wrongly be found.
  for (const std::string path :
       {"/resources/../secret.txt", "/resources/%2e%2e/secret.txt", "/resources/%2E%2E%2Fsecret.txt",
        "/resources/..%5csecret.txt", "/resources/sub/inner.dat", "/resources/sub%2finner.dat",
        "/resources/.hidden", "/resources/%2fetc%2fpasswd", "/resources/", "/resources/%zz",
        "/resources/UI.0000beef.dat%00", "/resources/missing.dat", "/secret.txt"}) {
    const tests::Fetched fetched = Get(path, /*asIs=*/true);
    EXPECT_EQ(fetched.status, 404) << path << ' ' << fetched.error;
    EXPECT_THAT(fetched.body, ::testing::Not(::testing::HasSubstr("outside"))) << path;
  }
  // The pack exists, so it is the method that is refused here, with 405 instead of 404.
  EXPECT_EQ(tests::Fetch(server.Address() + "/resources/" + packName, {.method = "POST"}).status, 405);
}

TEST_F(ResourceFilesTest, FaultsReachTheFilesByPrefix) {
  // The fault is set for the prefix and counts down with use: the first fetch below it fails, the
  // second gets the file.
  server.Fail("resources/", 1);
  EXPECT_EQ(Get("/resources/" + packName).status, 500);
  EXPECT_EQ(Get("/resources/" + packName).status, 200);
}

}  // namespace
}  // namespace backend
