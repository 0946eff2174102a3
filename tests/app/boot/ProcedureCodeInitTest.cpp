// The start from the packs' code: a verified build is loaded from memory and its entry runs; a file that the
// version list does not vouch for is never mapped into the process.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "app/boot/ProcedureCodeInit.h"
#include "core/Compression.h"
#include "core/File.h"
#include "core/Log.h"
#include "framework/resource/PackStore.h"
#include "tests/support/TempDir.h"

namespace app::boot {
namespace {

/// How many of the process's mappings are code that the boot layer loaded.
int LoadedCodeMappings() {
  // Each line of this file is one mapping, and a loaded library usually has several. Callers
  // therefore check that the count grew or stayed equal, not that it grew by one.
  std::ifstream maps("/proc/self/maps");
  int count = 0;
  for (std::string line; std::getline(maps, line);) {
    if (line.find("goldlink-code-") != std::string::npos) ++count;
  }
  return count;
}

/// The starts that the stand-in builds have counted, or -1 before the first was loaded.
int StartsCounted() {
  // Searches the symbols visible to the whole process, so a build is found once it has been loaded
  // with global visibility. Before that the lookup yields null.
  const auto* starts = static_cast<const int*>(dlsym(RTLD_DEFAULT, "GameUtilityFixtureStarts"));
  return starts ? *starts : -1;
}

class ProcedureCodeInitTest : public ::testing::Test {
 protected:
  ProcedureCodeInitTest() {
    utility = core::ReadFile(GAME_UTILITY_FIXTURE);
    game = core::ReadFile(GAME_CODE_FIXTURE);
    // The pack is the two files end to end. The asset list below must keep this order and these
    // sizes, since they tell where one file stops and the next begins: the utility's bytes come
    // first, then the game's.
    const std::string content = utility + game;
    pack = {.name = "Code",
            .group = "Base",
            .file = framework::Fingerprint::Of(content, core::Compress(content)),
            .assets = {{std::string(ProcedureCodeInit::kUtilityCodeAsset), static_cast<int>(utility.size()),
                        framework::HashCode(utility)},
                       {std::string(ProcedureCodeInit::kGameCodeAsset), static_cast<int>(game.size()),
                        framework::HashCode(game)}}};
    store.Unpack(pack, content);
    // The version list and the installed record hold the same pack. The start needs both to agree,
    // and the failing cases below break that agreement or the files themselves.
    store.WriteVersionList({.version = 3, .packs = {pack}});
    store.SetInstalled({pack});
    core::Log::SetListener([this](core::LogLevel level, std::string_view line) {
      if (level >= core::LogLevel::Warning) logged.emplace_back(line);
    });
  }
  ~ProcedureCodeInitTest() override { core::Log::SetListener({}); }

  // Changes one byte in the middle and keeps the size, so a check of the length alone would not
  // notice. XOR with a nonzero value never gives back the same byte. The file must not be empty.
  void Alter(std::string_view assetPath) {
    const std::string file = store.AssetFile(pack, assetPath);
    std::string bytes = core::ReadFile(file);
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
    core::WriteFileAtomically(file, bytes);
  }

  // The folder is declared before the store, whose initializer takes its path, and is therefore
  // also destroyed after it.
  tests::TempDir folder;
  framework::PackStore store{folder.Path()};
  framework::ResourcePack pack;
  std::string utility;
  std::string game;
  std::vector<std::string> logged;
};

TEST_F(ProcedureCodeInitTest, AVerifiedBuildIsLoadedAndItsEntryRuns) {
  // Before the first load the count reads -1, which is raised to 0 so that one start gives 1. If a
  // build is loaded already, counting goes on from its value.
  const int starts = std::max(StartsCounted(), 0);
  const int mappings = LoadedCodeMappings();
  ASSERT_TRUE(ProcedureCodeInit::StartFromResources(store));
  EXPECT_EQ(StartsCounted(), starts + 1);
  EXPECT_GT(LoadedCodeMappings(), mappings);
  EXPECT_THAT(logged, ::testing::IsEmpty());
}

TEST_F(ProcedureCodeInitTest, CodeThatTheVersionListDoesNotVouchForIsNeverLoaded) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  const std::vector<Case> cases = {
      {"no pack is installed", [this] { store.SetInstalled({}); }},
      {"the installed pack is not the list's",
       [this] {
         framework::ResourcePack other = pack;
         // One flipped bit is enough to make the listed pack differ from the installed one,
         // although the files on disk are intact.
         other.file.hashCode ^= 1;
         store.WriteVersionList({.version = 4, .packs = {other}});
       }},
      {"the game's code was altered after it was verified",
       [this] { Alter(ProcedureCodeInit::kGameCodeAsset); }},
      {"the library was altered", [this] { Alter(ProcedureCodeInit::kUtilityCodeAsset); }},
      {"the game's code is gone",
       [this] { std::filesystem::remove(store.AssetFile(pack, ProcedureCodeInit::kGameCodeAsset)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every round first restores the files, the list and the installed record, so that a case
    // fails for its own reason and not for damage left by the one before.
    store.Unpack(pack, utility + game);  // whole again
    store.WriteVersionList({.version = 3, .packs = {pack}});
    store.SetInstalled({pack});
    c.spoil();
    logged.clear();
    // The raw value is compared here, so the check holds whether nothing was loaded before, with
    // -1 on both sides, or an earlier test has started a build.
    const int starts = StartsCounted();
    const int mappings = LoadedCodeMappings();

    EXPECT_FALSE(ProcedureCodeInit::StartFromResources(store));
    EXPECT_EQ(LoadedCodeMappings(), mappings);
    EXPECT_EQ(StartsCounted(), starts);
    // Stops the test unless there is exactly one message, because the next line reads the first
    // entry.
    ASSERT_THAT(logged, ::testing::SizeIs(1));
    EXPECT_THAT(logged[0], ::testing::HasSubstr("Code file 'Assets/Game/Code/"));
  }
}

}  // namespace
}  // namespace app::boot
