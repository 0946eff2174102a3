// The file writer's thread: the order of a file's writes, their collapse, failures told on the saving thread,
// and nothing lost when the writer goes.
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "core/File.h"
#include "core/FileWriter.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "tests/support/TempDir.h"

namespace core {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Replaces files for real, but can hold the writing thread inside a write, and refuse chosen contents.
class HeldDisk {
 public:
  void Replace(const std::string& path, std::string_view bytes, FileAccess access) {
    std::unique_lock lock(m_Mutex);
    // Noted before the wait and before any refusal, so the list shows writes that have begun,
    // including held and failed ones. WaitForWrites depends on this to know that the thread is
    // inside a write.
    m_Writes.push_back(std::filesystem::path(path).filename().string() + "=" + std::string(bytes));
    m_Changed.notify_all();
    // The wait gives up the mutex while it sleeps, so the test can still read the list, change the
    // refusal or release the disk.
    m_Changed.wait(lock, [this] { return !m_Held; });
    if (bytes == m_Refused) throw std::system_error(ENOSPC, std::generic_category(), "No room");
    // The real write needs none of the shared state, so the mutex is not kept during it.
    lock.unlock();
    WriteFileAtomically(path, bytes, access);
  }

  void Hold() {
    Set([this] { m_Held = true; });
  }
  void Release() {
    Set([this] { m_Held = false; });
  }
  void Refuse(std::string bytes) {
    Set([&] { m_Refused = std::move(bytes); });
  }
  /// Waits until so many writes have begun.
  void WaitForWrites(std::size_t count) {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [&] { return m_Writes.size() >= count; });
  }
  std::vector<std::string> Writes() {
    const std::scoped_lock lock(m_Mutex);
    return m_Writes;
  }

 private:
  template <typename Change>
  void Set(Change change) {
    // The change is made under the mutex and then announced. A change outside it could fall
    // between a waiter's check and its sleep, and the waiter would miss it.
    const std::scoped_lock lock(m_Mutex);
    change();
    m_Changed.notify_all();
  }

  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  bool m_Held = false;
  std::string m_Refused;
  std::vector<std::string> m_Writes;
};

class FileWriterThreadTest : public ::testing::Test {
 protected:
  FileWriterThreadTest() {
    // Keeps the thread next to the text, because one test checks where a failure is told.
    Log::SetListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.push_back({std::string(line), std::this_thread::get_id()});
    });
  }
  ~FileWriterThreadTest() override {
    disk.Release();  // a failed expectation must not leave the writer's thread held
    // Flushed while the listener is still set, so that late errors go to a fixture that is still
    // whole; only then is the listener removed.
    writer.Flush();
    Log::SetListener({});
  }

  std::string File(const char* name) const { return folder / name; }
  FileWriter::Replace OnDisk() {
    return [this](const std::string& path, std::string_view bytes, FileAccess access) {
      disk.Replace(path, bytes, access);
    };
  }

  struct Logged {
    std::string line;
    std::thread::id thread;
  };

  tests::TempDir folder;
  HeldDisk disk;
  std::vector<Logged> errors;
  // Declared last and so destroyed first: its thread calls into disk and writes into folder, which
  // must outlive it.
  FileWriter writer{OnDisk()};
};

TEST_F(FileWriterThreadTest, AFilesLaterWriteIsNeverOvertakenAndWaitingWritesCollapseIntoTheLatest) {
  disk.Hold();
  writer.Write(File("a"), "a1");
  disk.WaitForWrites(1);  // the thread is inside the first write, and the next ones wait
  writer.Write(File("b"), "b1");
  writer.Write(File("a"), "a2");
  writer.Write(File("b"), "b2");
  writer.Write(File("a"), "a3");
  disk.Release();
  writer.Flush();

  // While a1 is held, b takes the first waiting place and a the second. b2 and a3 then replace the
  // waiting contents but keep those places, so b1 and a2 never reach the disk and b goes before a.
  EXPECT_THAT(disk.Writes(), ElementsAre("a=a1", "b=b2", "a=a3"));
  EXPECT_EQ(ReadFile(File("a")), "a3");
  EXPECT_EQ(ReadFile(File("b")), "b2");
}

TEST_F(FileWriterThreadTest, AFailureIsToldOnTheSavingThreadAndTheStoreIsWrittenAgain) {
  KeyValueStore store(File("store.json"), writer);
  store.SetInt("round", 1);
  ASSERT_TRUE(store.Flush());

  // Refuses exactly the text that the store writes for round 2, so the write before it went
  // through.
  disk.Refuse(R"({"round":2})");
  store.SetInt("round", 2);
  EXPECT_FALSE(store.Flush());
  ASSERT_THAT(errors, ElementsAre(::testing::Field(&Logged::line,
                                                   AllOf(HasSubstr("store.json"), HasSubstr("No room")))));
  // The write failed on the writer's thread, but the error is logged on the thread that called
  // Flush. That is also why the list of errors needs no lock.
  EXPECT_EQ(errors[0].thread, std::this_thread::get_id());
  // Read back by a second store from the file alone: the failed write has left the earlier
  // contents whole.
  EXPECT_EQ(KeyValueStore(File("store.json")).GetInt("round"), 1);

  // Nothing changed since, yet the file is behind the store.
  disk.Refuse("");
  // A failed write must leave the store marked as unsaved; otherwise this Flush would find nothing
  // to do and the file would stay at round 1.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(KeyValueStore(File("store.json")).GetInt("round"), 2);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(FileWriterThreadTest, AWriterThatGoesWritesEverythingHandedToItFirst) {
  constexpr int kFiles = 20;
  {
    FileWriter ending(OnDisk());
    // Holding the disk makes sure that the files below are still waiting when the writer goes.
    disk.Hold();
    ending.Write(File("held"), "first");
    disk.WaitForWrites(1);
    for (int file = 0; file < kFiles; ++file) {
      ending.Write(folder / std::to_string(file), "early");
      ending.Write(folder / std::to_string(file), "last");
    }
    // Must come before the end of the block: the writer's destructor waits for its writes, and a
    // held disk would keep it waiting for good.
    disk.Release();
  }
  for (int file = 0; file < kFiles; ++file)
    EXPECT_EQ(ReadFile(folder / std::to_string(file)), "last") << file;
  // One write for each of the 20 files plus the held one makes 21. The "early" contents were
  // replaced while they waited and were not written.
  EXPECT_EQ(disk.Writes().size(), kFiles + 1u);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace core
