/*
 * Tests what is kept on disk, from the checksums and compression up to the atomic file write and
 * the key-value store. The store tests save through one KeyValueStore and read back through
 * another, so they see what reached the file. The last test forks a process that saves without
 * pause, kills it and checks what is left.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Compression.h"
#include "core/Digest.h"
#include "core/File.h"
#include "core/KeyValueStore.h"
#include "tests/support/TempDir.h"

namespace core {
namespace {

namespace fs = std::filesystem;

TEST(Digest, MatchesThePublishedVectors) {
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The second argument carries on from an earlier checksum, so the two pieces give the CRC of
  // "123456789" as a whole.
  EXPECT_EQ(Crc32("6789", Crc32("12345")), 0xCBF43926U);
}

TEST(Compression, RefusesDamagedAndOversizedData) {
  const std::string bytes(100000, 'x');
  const std::string packed = Compress(bytes);
  EXPECT_EQ(Decompress(packed, bytes.size()), bytes);
  // The limit is inclusive: 100000 bytes fit a limit of 100000 but not one of 99999.
  EXPECT_FALSE(Decompress(packed, bytes.size() - 1));
  EXPECT_FALSE(Decompress(packed.substr(0, packed.size() - 1), bytes.size()));
  EXPECT_FALSE(Decompress("plain text", bytes.size()));
}

TEST(File, AFailedWriteLeavesNothingBehind) {
  const tests::TempDir folder;
  // Makes taken a folder with a file in it, so that the next write cannot put a file in its place.
  WriteFileAtomically(folder / "taken/inside", "old");
  EXPECT_THROW(WriteFileAtomically(folder / "taken", "new"), std::system_error);
  EXPECT_EQ(ReadFile(folder / "taken/inside"), "old");
  // The folder taken is the one entry allowed; a leftover temporary file would make it 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(File, KnowsNamesThatLeaveTheirFolder) {
  EXPECT_TRUE(IsSafeRelativePath("a/b..c.dat"));
  for (const char* name : {"", "/etc/x", "../x", "a/../../x", "a//b", "a\\b", "a\n"}) {
    EXPECT_FALSE(IsSafeRelativePath(name)) << name;
  }
}

TEST(KeyValueStore, KeepsTypedValuesForItsOwnerAlone) {
  const tests::TempDir folder;
  KeyValueStore store(folder / "store.json");
  store.SetBool("muted", true);
  store.SetInt("count", -3);
  store.SetFloat("volume", 0.3F);
  store.SetString("name", "7\xFF");
  ASSERT_TRUE(store.Save());

  const KeyValueStore loaded(folder / "store.json");
  EXPECT_TRUE(loaded.GetBool("muted"));
  EXPECT_EQ(loaded.GetInt("count"), -3);
  EXPECT_EQ(loaded.GetFloat("volume"), 0.3F);
  EXPECT_EQ(loaded.GetString("name"), "7\uFFFD");
  // A value of another type is not converted but gives the fallback.
  EXPECT_EQ(loaded.GetInt("name", 5), 5);
  EXPECT_EQ(fs::status(folder / "store.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(KeyValueStore, KeepsEveryUnreadableFileAside) {
  const tests::TempDir folder;
  for (const char* damaged : {R"({"count":)", "[]"}) {
    WriteFileAtomically(folder / "store.json", damaged);
    KeyValueStore store(folder / "store.json");
    EXPECT_TRUE(store.Keys().empty());
    store.SetInt("count", 1);
    EXPECT_TRUE(store.Save());
  }
  EXPECT_EQ(ReadFile(folder / "store.json.unreadable"), R"({"count":)");
  // The second damaged file gets a numbered name, so it does not overwrite the copy of the first.
  EXPECT_EQ(ReadFile(folder / "store.json.unreadable.2"), "[]");
}

// A save is a whole new file or none: killed at any moment, the store reads back whole.
TEST(KeyValueStore, AKillDuringASaveLeavesTheOldStoreOrTheNewOne) {
  const tests::TempDir folder;
  const std::string path = folder / "store.json";
  std::mt19937 chance(7);
  for (int attempt = 0; attempt < 20; ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      KeyValueStore store(path);
      // Goes on from the saved round, so each child builds on the store that the one before it
      // left.
      for (int round = store.GetInt("round");; ++round) {
        store.SetInt("round", round + 1);
        store.SetString("check", std::string(4000 + round % 97, 'a' + round % 26));
        // _exit skips the exit handlers and destructors that the child copied from the test
        // process.
        if (!store.Save()) _exit(1);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(200, 20000)(chance)));
    kill(child, SIGKILL);
    int status = 0;
    // Once this returns the child is gone, so nothing writes to the store while it is read below.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself";

    const KeyValueStore loaded(path);
    if (loaded.Has("round")) {
      // round is saved one higher than the number that check was built from. For 30 the store
      // holds 31 and 4030 times the letter e, so a match shows that both values come from the same
      // save.
      const int round = loaded.GetInt("round") - 1;
      EXPECT_EQ(loaded.GetString("check"), std::string(4000 + round % 97, 'a' + round % 26));
    }
    ASSERT_FALSE(fs::exists(path + ".unreadable")) << "kill " << attempt;
  }
}

}  // namespace
}  // namespace core
