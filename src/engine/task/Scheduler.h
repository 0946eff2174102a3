// Keeps the tasks that are waiting and resumes them once a frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/task/Task.h"

namespace engine {

/// A started task with the chain of tasks that it awaits.
class RunningTask {
 public:
  explicit RunningTask(Task<> task);

  /// Runs to the next wait, or to the end.
  void Resume();
  void ResumeIfDue(std::int64_t frame);
  void Park(std::coroutine_handle<> frame, std::function<bool()> isOver);
  void Cancel();

  bool IsOver() const { return !m_Task; }

 private:
  void Drop();

  std::optional<Task<>> m_Task;
  std::coroutine_handle<> m_Parked;
  std::function<bool()> m_IsWaitOver;
  std::int64_t m_ParkedInFrame = 0;
  bool m_Running = false;
  bool m_Cancelled = false;
};

class Scheduler {
 public:
  void Add(std::shared_ptr<RunningTask> task) { m_Tasks.push_back(std::move(task)); }
  void Step(std::int64_t frame);
  void CancelAll();

  std::size_t PendingCount() const;

 private:
  std::vector<std::shared_ptr<RunningTask>> m_Tasks;
};

}  // namespace engine
