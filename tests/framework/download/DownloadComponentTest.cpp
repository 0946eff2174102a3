/*
 * Runs downloads against a test server and collects each outcome as a line in notes. AddDownload
 * ties a download to a Lifetime, and its callbacks run as frames are stepped, so the tests add
 * downloads, pump and then look at notes. Timeouts follow the stepped frame time, which lets a
 * test pass 30 seconds without waiting for them.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/File.h"
#include "engine/scene/SceneObject.h"
#include "framework/base/BaseComponent.h"
#include "framework/download/DownloadComponent.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/framework/support/TestHttpServer.h"

namespace framework {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DownloadComponentTest : public FrameworkTest {
 protected:
  DownloadComponentTest() {
    engine::SceneObject& object = world.Create("Framework");
    object.Add<BaseComponent>();
    downloads = &object.Add<DownloadComponent>();
  }

  Download Fetch(const std::string& path, std::string filePath = {}) {
    return Download{.uri = server.Url(path),
                    .filePath = std::move(filePath),
                    .onSuccess = [this](std::string bytes) { notes.push_back("got " + bytes); },
                    .onFailure = [this](const std::string& error) { notes.push_back("failed: " + error); }};
  }

  // The wait gives real network traffic time to arrive, so that the frame after it has something
  // to handle; frames alone could run out before the reply is there.
  void Pump(int frames) {
    for (int i = 0; i < frames; ++i) {
      Framework::WaitForTraffic(0.5);
      StepFrames();
    }
  }

  tests::TestHttpServer server;
  DownloadComponent* downloads = nullptr;
  engine::Lifetime owner;
  std::vector<std::string> notes;
};

TEST_F(DownloadComponentTest, WritesTheFileWholeAndFailsOnAnErrorOrALongerFile) {
  server.SetReply({.status = 200, .body = "pack bytes"});
  const std::string file = dataDir / "packs/base.dat";
  downloads->AddDownload(owner, Fetch("base.dat", file));
  Download limited = Fetch("big.dat", dataDir / "packs/big.dat");
  // The body "pack bytes" has 10 bytes, so it breaks this limit, and no file may be left behind.
  limited.maxLength = 4;
  downloads->AddDownload(owner, std::move(limited));
  Pump(2);
  EXPECT_THAT(notes, ElementsAre("got pack bytes", "failed: The reply is longer than 4 bytes."));
  EXPECT_EQ(core::ReadFile(file), "pack bytes");
  EXPECT_FALSE(core::FileExists(dataDir / "packs/big.dat"));
  EXPECT_EQ(server.Requests().at(0).method, "GET");

  notes.clear();
  server.SetReply({.status = 503});
  downloads->AddDownload(owner, Fetch("base.dat", file));
  Pump(2);
  EXPECT_THAT(notes, ElementsAre("failed: HTTP status 503"));
  EXPECT_EQ(core::ReadFile(file), "pack bytes");  // the old file stays as it was
}

TEST_F(DownloadComponentTest, TimesOutWhenNothingArrivesAndEndsWithItsOwner) {
  server.SetReply({.hang = true});
  engine::Lifetime leaving;
  downloads->AddDownload(owner, Fetch("slow.dat"));
  downloads->AddDownload(leaving, Fetch("other.dat"));
  // Ended before any frame ran, so this download stays silent and does not even note a timeout
  // later.
  leaving.End();
  Pump(2);
  // 29 seconds stay under the limit; the next 1.5 bring the total to at least 30.5 and pass it.
  Step(29);
  EXPECT_THAT(notes, IsEmpty());
  Step(1.5);
  EXPECT_THAT(notes, ElementsAre("failed: Timeout"));
}

TEST_F(DownloadComponentTest, OnlyAFewAreUnderWayAtOnce) {
  server.SetReply({.hang = true});
  for (int i = 0; i < 6; ++i) downloads->AddDownload(owner, Fetch("pack" + std::to_string(i) + ".dat"));
  Pump(2);
  EXPECT_EQ(server.Requests().size(), DownloadComponent::kAtOnce);
  Step(31);  // the first ones time out, and the rest start
  Pump(2);
  EXPECT_EQ(notes.size(), DownloadComponent::kAtOnce);
  // The downloads that timed out free their places for the waiting ones. One freed batch has to
  // hold all the rest of the six, so this count needs kAtOnce to be at least 3.
  EXPECT_EQ(server.Requests().size(), 6u);
}

}  // namespace
}  // namespace framework
