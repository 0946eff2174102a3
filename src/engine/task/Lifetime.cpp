/*
 * Ties subscriptions, tasks and tokens to one stretch of life, which End closes and a later Token
 * call opens anew.
 */
#include "engine/task/Lifetime.h"

#include "engine/Engine.h"
#include "engine/task/Scheduler.h"

namespace engine {

Lifetime::~Lifetime() {
  End();
}

void Lifetime::End() {
  // Tokens expire before any cancellation runs, so bound callbacks already do nothing by then.
  m_Stretch.reset();
  // Taken out first: a cancellation may come back here.
  auto subscriptions = std::exchange(m_Subscriptions, {});
  const auto tasks = std::exchange(m_Tasks, {});
  while (!subscriptions.empty()) subscriptions.pop_back();
  for (const auto& weak : tasks) {
    if (const auto task = weak.lock()) task->Cancel();
  }
}

void Lifetime::Hold(Subscription subscription) {
  m_Subscriptions.push_back(std::move(subscription));
}

void Lifetime::Run(Task<void> task) {
  const auto running = std::make_shared<RunningTask>(std::move(task));
  std::erase_if(m_Tasks, [](const auto& weak) { return weak.expired(); });
  m_Tasks.push_back(running);
  Engine::Current().GetScheduler().Add(running);
  // Registered first, so that an End during this first stretch finds and cancels the task.
  running->Resume();
}

LifetimeToken Lifetime::Token() {
  if (!m_Stretch) m_Stretch = std::make_shared<char>();
  return LifetimeToken(m_Stretch);
}

}  // namespace engine
