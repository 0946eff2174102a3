#include "engine/task/Scheduler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/task/Guarded.h"

namespace engine {

RunningTask::RunningTask(Task<> task) : m_Task(std::move(task)), m_Parked(m_Task->m_Frame) {
  m_Task->m_Frame.promise().root = this;
}

void RunningTask::Resume() {
  m_Running = true;
  std::exchange(m_Parked, nullptr).resume();
  m_Running = false;

  const bool done = m_Task->m_Frame.done();
  if (done) Guarded("a task", [this] { m_Task->await_resume(); });
  if (done || m_Cancelled) Drop();
}

void RunningTask::ResumeIfDue(std::int64_t frame) {
  if (IsOver() || frame <= m_ParkedInFrame) return;

  bool due = false;
  m_Running = true;  // The test is the task's own code, and may end the task's lifetime.
  try {
    due = m_IsWaitOver();
  } catch (...) {
    LogCurrentException("a task's wait");
    m_Cancelled = true;
  }
  m_Running = false;

  if (m_Cancelled) {
    Drop();
  } else if (due) {
    Resume();
  }
}

void RunningTask::Park(std::coroutine_handle<> frame, std::function<bool()> isOver) {
  m_Parked = frame;
  m_IsWaitOver = std::move(isOver);
  m_ParkedInFrame = Time().frame;
}

void RunningTask::Cancel() {
  m_Cancelled = true;
  if (!m_Running) Drop();
}

void RunningTask::Drop() {
  // The task's locals are destroyed only once it reads as over, because they may cancel it again.
  const std::optional<Task<>> task = std::move(m_Task);
  m_Task.reset();
  m_IsWaitOver = nullptr;
}

void Scheduler::Step(std::int64_t frame) {
  // By index: a task may start others.
  for (std::size_t i = 0; i < m_Tasks.size(); ++i) m_Tasks[i]->ResumeIfDue(frame);
  std::erase_if(m_Tasks, [](const auto& task) { return task->IsOver(); });
}

void Scheduler::CancelAll() {
  for (std::size_t i = 0; i < m_Tasks.size(); ++i) m_Tasks[i]->Cancel();
}

std::size_t Scheduler::PendingCount() const {
  return std::count_if(m_Tasks.begin(), m_Tasks.end(), [](const auto& task) { return !task->IsOver(); });
}

}  // namespace engine
