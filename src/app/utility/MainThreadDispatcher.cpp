#include "app/utility/MainThreadDispatcher.h"

#include <stdexcept>
#include <utility>

#include "engine/task/Guarded.h"

namespace app {
namespace {

std::mutex& InstanceLock() {
  static std::mutex lock;
  return lock;
}

MainThreadDispatcher*& Current() {
  static MainThreadDispatcher* current = nullptr;
  return current;
}

}  // namespace

MainThreadDispatcher::MainThreadDispatcher() {
  EnableUpdates();
  const std::scoped_lock lock(InstanceLock());
  Current() = this;
}

MainThreadDispatcher::~MainThreadDispatcher() {
  const std::scoped_lock lock(InstanceLock());
  if (Current() == this) Current() = nullptr;
}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  const std::scoped_lock lock(InstanceLock());
  if (!Current()) throw std::logic_error("There is no MainThreadDispatcher in the loaded scenes.");
  return *Current();
}

void MainThreadDispatcher::Enqueue(Action action) {
  const std::scoped_lock lock(m_Lock);
  m_Queue.push_back(std::move(action));
}

// The actions run after the lock is let go, so that one of them may queue another (it runs in the next
// update) or wait for a thread that is queuing.
void MainThreadDispatcher::OnUpdate() {
  std::vector<Action> due;
  {
    const std::scoped_lock lock(m_Lock);
    due.swap(m_Queue);
  }
  for (Action& action : due) {
    if (action) engine::Guarded("a main-thread action", action);
  }
}

}  // namespace app
