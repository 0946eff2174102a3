/*
 * Reads and writes through paths relative to the data folder and checks that a path which could
 * lead out of it is refused.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "framework/file_system/FileSystemComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FileSystemTest : public FrameworkTest {
 protected:
  FileSystemComponent& files = world.Create("Framework").Add<FileSystemComponent>();
};

TEST_F(FileSystemTest, FilesLiveInsideTheDataFolder) {
  EXPECT_EQ(files.Read("photos/1.png"), std::nullopt);
  files.Write("photos/1.png", "png bytes");
  files.Write("photos/2.png", "more");
  EXPECT_EQ(files.Read("photos/1.png"), "png bytes");
  EXPECT_EQ(files.FullPath("photos/1.png"), dataDir / "photos/1.png");
  EXPECT_THAT(files.List("photos"), ElementsAre("1.png", "2.png"));
  EXPECT_THAT(files.List(""), ElementsAre("photos"));
  EXPECT_THAT(files.List("nowhere"), IsEmpty());

  // Takes the folder with its contents, so 2.png is gone although only the folder was named.
  files.Remove("photos");
  EXPECT_EQ(files.Read("photos/2.png"), std::nullopt);
}

TEST_F(FileSystemTest, NoNameLeadsOutside) {
  // Besides parent steps and an absolute path, the empty path, an empty part and backslashes are
  // refused, though List takes "" for the data folder itself.
  for (const char* path : {"../settings.json", "/etc/passwd", "photos/../../x", "", "a//b", "a\\..\\b"}) {
    EXPECT_THROW(files.FullPath(path), std::invalid_argument) << path;
    EXPECT_THROW(files.Write(path, "x"), std::invalid_argument) << path;
  }
}

}  // namespace
}  // namespace framework
