#include "core/FileWriter.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "core/Log.h"

namespace core {

FileWriter::~FileWriter() {
  {
    const std::scoped_lock lock(m_Mutex);
    m_Stopping = true;
  }
  m_Queued.notify_one();
  if (m_Thread.joinable()) m_Thread.join();
  ReportFailures();
}

void FileWriter::Write(std::string path, std::string bytes, FileAccess access) {
  {
    std::unique_lock lock(m_Mutex);
    const auto waiting =
        std::find_if(m_Jobs.begin(), m_Jobs.end(), [&](const Job& job) { return job.path == path; });
    if (waiting != m_Jobs.end()) {
      waiting->bytes = std::move(bytes);
      waiting->access = access;
    } else {
      m_Jobs.push_back(Job{std::move(path), std::move(bytes), access});
    }
    if (!m_Thread.joinable()) {
      try {
        m_Thread = std::thread([this] { Run(); });
      } catch (const std::system_error& error) {
        // Without a thread of its own the writer still keeps its promise, only more slowly.
        Log::Warning("Files are written on the calling thread: {0}", error.what());
        while (!m_Jobs.empty()) WriteNext(lock);
      }
    }
  }
  m_Queued.notify_one();
  ReportFailures();
}

void FileWriter::Flush() {
  {
    std::unique_lock lock(m_Mutex);
    m_Idle.wait(lock, [this] { return m_Jobs.empty() && !m_Writing; });
  }
  ReportFailures();
}

bool FileWriter::Failed(std::string_view path) const {
  const std::scoped_lock lock(m_Mutex);
  return m_Failed.find(path) != m_Failed.end();
}

void FileWriter::ReportFailures() {
  std::vector<std::string> untold;
  {
    const std::scoped_lock lock(m_Mutex);
    untold.swap(m_Untold);
  }
  for (const std::string& failure : untold) Log::Error("{0}", failure);
}

void FileWriter::Run() {
  std::unique_lock lock(m_Mutex);
  for (;;) {
    m_Queued.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
    if (m_Jobs.empty()) return;
    WriteNext(lock);
  }
}

void FileWriter::WriteNext(std::unique_lock<std::mutex>& lock) {
  const Job job = std::move(m_Jobs.front());
  m_Jobs.pop_front();
  m_Writing = true;
  lock.unlock();
  std::string error;
  try {
    m_Replace(job.path, job.bytes, job.access);
  } catch (const std::exception& failure) {
    error = failure.what();
    if (error.empty()) error = "unknown error";
  }
  lock.lock();
  m_Writing = false;
  if (error.empty()) {
    m_Failed.erase(job.path);
  } else {
    m_Untold.push_back("The file '" + job.path + "' was not written: " + error);
    m_Failed.insert(job.path);
  }
  if (m_Jobs.empty()) m_Idle.notify_all();
}

}  // namespace core
