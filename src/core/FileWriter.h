// Replaces whole files on a thread of its own, so that the thread that saves never waits for the disk.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/File.h"

namespace core {

/// Each write is a snapshot, replaced on the disk through WriteFileAtomically in the order handed in: a later
/// write of a file is never overtaken by an earlier one, and writes of one file that wait together collapse
/// into the latest. A failure is logged on the thread that hands in writes, at its next call, and the file
/// keeps its old content whole. The destructor waits until everything is written.
class FileWriter {
 public:
  /// How one file is replaced; throws when it was not.
  using Replace = std::function<void(const std::string& path, std::string_view bytes, FileAccess access)>;

  FileWriter() = default;
  /// Replaces files in another way, such as one that a test can hold up or make fail.
  explicit FileWriter(Replace replace) : m_Replace(std::move(replace)) {}
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  ~FileWriter();

  /// Takes the bytes and returns at once.
  void Write(std::string path, std::string bytes, FileAccess access = FileAccess::Everyone);
  /// Waits until every write handed in before is on the disk or has failed.
  void Flush();
  /// Whether the last finished write of the file failed, so that the disk holds an older content.
  bool Failed(std::string_view path) const;
  /// Logs the failures not yet told. Write and Flush tell them too.
  void ReportFailures();

 private:
  struct Job {
    std::string path;
    std::string bytes;
    FileAccess access;
  };

  void Run();
  /// Takes the first job and writes it with the lock let go meanwhile.
  void WriteNext(std::unique_lock<std::mutex>& lock);

  const Replace m_Replace = [](const std::string& path, std::string_view bytes, FileAccess access) {
    WriteFileAtomically(path, bytes, access);
  };
  mutable std::mutex m_Mutex;
  std::condition_variable m_Queued;
  std::condition_variable m_Idle;
  std::deque<Job> m_Jobs;
  bool m_Writing = false;
  bool m_Stopping = false;
  /// The files whose last finished write failed.
  std::set<std::string, std::less<>> m_Failed;
  std::vector<std::string> m_Untold;
  /// Started with the first write, so that a writer that is never used costs no thread.
  std::thread m_Thread;
};

}  // namespace core
